/*
 * Forwards image reading, decoding and encoding to functions looked up in a shared library at run
 * time. Each wrapper first calls loaded(), which opens the library on the first call, from
 * whichever thread, and keeps the pointers for the rest of the process. They are either all set or
 * all null, so a wrapper tests just its own and gives an empty Mat or false when it is null.
 */
#include "app/opencv_codecs.h"
#include <cstdio>
#include <dlfcn.h>
#include <mutex>
#include <opencv2/imgcodecs.hpp>

namespace {
// The declarations only give the functions' types: this file takes their
// addresses from the library once loaded, and links none of it.
using imread_type = decltype(static_cast<cv::Mat (*)(const cv::String &, int)>(&cv::imread));
using imdecode_type = decltype(static_cast<cv::Mat (*)(cv::InputArray, int)>(&cv::imdecode));
using imencode_type = decltype(static_cast<bool (*)(const cv::String &, cv::InputArray, std::vector<uchar> &,
                                                    const std::vector<int> &)>(&cv::imencode));

// Their names in the library (the Itanium C++ ABI's, with libstdc++'s strings).
constexpr const char *kImreadSymbol = "_ZN2cv6imreadERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEi";
// dlsym matches by name alone: the overload spelled here must be the one imdecode_type is taken
// from, or the call would pass its arguments wrongly.
constexpr const char *kImdecodeSymbol = "_ZN2cv8imdecodeERKNS_11_InputArrayEi";
constexpr const char *kImencodeSymbol = "_ZN2cv8imencodeERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEERKNS_"
                                        "11_InputArrayERSt6vectorIhSaIhEERKSB_IiSaIiEE";

struct codecs {
    imread_type read = nullptr;
    imdecode_type decode = nullptr;
    imencode_type encode = nullptr;
};

const codecs &loaded()
{
    static codecs c;
    static std::once_flag once;
    std::call_once(once, [] {
        // RTLD_NOW resolves the library's undefined functions here, so one that is missing fails
        // the load and not a later call.
        void *library = dlopen(ZORVIK_IMGCODECS_SONAME, RTLD_NOW | RTLD_LOCAL);
        if (library) {
            c.read = reinterpret_cast<imread_type>(dlsym(library, kImreadSymbol));
            c.decode = reinterpret_cast<imdecode_type>(dlsym(library, kImdecodeSymbol));
            c.encode = reinterpret_cast<imencode_type>(dlsym(library, kImencodeSymbol));
        }
        if (!c.read || !c.decode || !c.encode) {
            std::fprintf(stderr, "OpenCV's image codecs could not be loaded: %s\n", dlerror());
            // One function not found drops the others too: with read and decode found but not
            // encode, reading also gives an empty Mat.
            c = codecs{};
        }
    });
    return c;
}
}  // namespace

cv::Mat codecs_imread(const std::string &path, int flags)
{
    const codecs &c = loaded();
    return c.read ? c.read(path, flags) : cv::Mat();
}

cv::Mat codecs_imdecode(const std::vector<uchar> &bytes, int flags)
{
    const codecs &c = loaded();
    return c.decode ? c.decode(bytes, flags) : cv::Mat();
}

cv::Mat codecs_imdecode(const uchar *bytes, size_t size, int flags)
{
    const codecs &c = loaded();
    // A header on the caller's bytes: nothing copied.
    const cv::Mat on_bytes(1, int(size), CV_8UC1, const_cast<uchar *>(bytes));
    // 500 bytes are passed as a matrix of 1 row and 500 columns; a size of 0 gives an empty Mat
    // without calling the decoder.
    return c.decode && size > 0 ? c.decode(on_bytes, flags) : cv::Mat();
}

bool codecs_imencode(const std::string &extension, const cv::Mat &image, std::vector<uchar> &bytes,
                     const std::vector<int> &params)
{
    const codecs &c = loaded();
    return c.encode && c.encode(extension, image, bytes, params);
}
