#pragma once
// Which way up a sheet was scanned, told by the middle mark: on the top edge
// of the corner-mark quadrilateral when upright, on the bottom edge when the
// sheet is turned by 180 degrees.
#include "recognition/mark_candidates.h"
#include "recognition/nemba_matrix.h"

// `lines` holds the top and bottom edges and both diagonals between the corner
// centroids (255 on 0). Returns 0 upright, 1 upside down, -1 undecided; the
// middle mark's centroid is written to `middle` only on 0 and 1.
int checkRotation2(const ImageMask &lines, const middle_candidate_lists &candidates, const cv::Point &pTI,
                   const cv::Point &pTD, const cv::Point &pDI, const cv::Point &pDD, cv::Point &middle);
