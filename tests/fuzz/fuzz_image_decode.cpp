// Any bytes as an outside image: judged from its bytes, then decoded by every
// decoder the program hands outside images to (Qt's, OpenCV's and the scans'
// JPEG decoder), each only when the judgement allows it.
#include "app/core/decode_limits.h"
#include "app/image_helpers.h"
#include "recognition/scan_jpeg.h"
#include <QGuiApplication>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_image_decode";
    static char *argv[] = {name, nullptr};
    static QGuiApplication *app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QGuiApplication(argc, argv);
    }();
    (void)app;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const image_facts facts = inspect_image(bytes);
    const decode_verdict verdict = judge_decode(facts, true);
    const QImage image = read_image_data(bytes);
    if (!image.isNull() && qint64(image.width()) * image.height() > kMostDecodedPixels)
        std::abort();
    const cv::Mat bgr = decode_image_bgr(bytes);
    if (!bgr.empty() && verdict != decode_verdict::allowed)
        std::abort();
    jpeg_file jpeg;
    if (jpeg_from_bytes(bytes, jpeg)) {
        decode_buffers buffers;
        double scale = 1;
        (void)decode_for_reading(jpeg, scale, buffers);
    }
    return 0;
}
