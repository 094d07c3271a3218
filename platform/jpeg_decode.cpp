#include "platform/jpeg_decode.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace platform {
namespace {

// libjpeg's default error handler calls exit(); ours jumps back to the decoder instead.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf resume;
};

[[noreturn]] void OnJpegError(j_common_ptr info) {
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    std::longjmp(errors->resume, 1);
}

void OnJpegMessage(j_common_ptr) {}  // warnings of a damaged picture are not worth a console line

}  // namespace

bool DecodeJpeg(const std::uint8_t* data, std::size_t size, RgbImage& out) {
    out = RgbImage{};
    if (data == nullptr || size == 0) return false;

    jpeg_decompress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = OnJpegError;
    errors.base.output_message = OnJpegMessage;

    // Everything that must survive the longjmp lives outside this frame's registers.
    RgbImage* volatile result = &out;
    if (setjmp(errors.resume) != 0) {
        jpeg_destroy_decompress(&info);
        *result = RgbImage{};
        return false;
    }

    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);

    result->width = static_cast<int>(info.output_width);
    result->height = static_cast<int>(info.output_height);
    const std::size_t stride = static_cast<std::size_t>(info.output_width) * 3;
    result->rgb.resize(stride * info.output_height);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = result->rgb.data() + stride * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

}  // namespace platform
