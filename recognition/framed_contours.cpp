#include "recognition/framed_contours.h"
#include <opencv2/core/core_c.h>
#include <opencv2/imgproc/imgproc_c.h>

cv::Mat framed_image::inside(cv::Size size)
{
    const cv::Size framed(size.width + 2, size.height + 2);
    if (framed_.size() != framed) {
        const size_t bytes = size_t(framed.area());
        if (store_.total() < bytes)
            store_.create(1, int(bytes), CV_8UC1);
        // A header of its own over the store: the image has no parent whose
        // bytes a filter could read past its edge.
        framed_ = cv::Mat(framed, CV_8UC1, store_.data);
        framed_.row(0).setTo(0);
        framed_.row(framed.height - 1).setTo(0);
        framed_.col(0).setTo(0);
        framed_.col(framed.width - 1).setTo(0);
    }
    return framed_(cv::Rect(1, 1, size.width, size.height));
}

void framed_image::storage_release::operator()(CvMemStorage *s) const
{
    cvReleaseMemStorage(&s);
}

size_t framed_image::find_contours()
{
    if (framed_.empty())
        return 0;
    // cv::findContours frames a copy of its image the same way and traces it
    // with these calls; the frame is black, so the tracer's own clearing of
    // the border changes nothing.
    if (tracer_)
        cvClearMemStorage(tracer_.get());
    else
        tracer_.reset(cvCreateMemStorage(0));
    CvMat image = cvMat(framed_);
    CvSeq *first = nullptr;
    cvFindContours(&image, tracer_.get(), &first, sizeof(CvContour), CV_RETR_LIST, CV_CHAIN_APPROX_SIMPLE,
                   cvPoint(-1, -1));
    if (!first)
        return 0;
    CvSeq *all = cvTreeToNodeSeq(first, sizeof(CvSeq), tracer_.get());
    const size_t found = size_t(all->total);
    if (contours_.size() < found)
        contours_.resize(found);
    for (size_t i = 0; i < found; ++i) {
        const CvSeq *c = *reinterpret_cast<CvSeq **>(cvGetSeqElem(all, int(i)));
        contours_[i].resize(size_t(c->total));
        if (c->total > 0)
            cvCvtSeqToArray(c, contours_[i].data());
    }
    return found;
}
