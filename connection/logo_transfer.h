#pragma once
// The user's logos: the count limit, adding one from a file (copied into the
// logos folder and uploaded), removing one, and the uploader of image files
// that the statement images share.
#include <QString>
#include <QStringList>

class ClientConnection;
class QListWidget;
class QWidget;

inline constexpr int kMaxLogos = 30;
inline constexpr qint64 kMaxImageFileBytes = 500000;

bool check_number_of_logos();
void add_logo_image(QListWidget *logo_list, ClientConnection *connection, QWidget *parent);
void remove_logo(QListWidget *logo_list, const QString &user_name, ClientConnection *connection);
// Sends each loadable file of `folder` as an image block under a cancellable
// progress dialog; returns the names whose blocks were written, in order.
QStringList upload_images(const QStringList &names, const QString &naming_words, const QString &tag,
                          const QString &folder, ClientConnection *connection);
QStringList upload_logo_images(const QStringList &names, ClientConnection *connection);
void upload_logo_image(const QString &name, ClientConnection *connection);
// The main window's hidden test command: every logo of the folder, unscaled.
void send_image_to_server(ClientConnection *connection);
