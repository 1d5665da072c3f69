# Debian's split OpenCV packages ship headers and libraries but no CMake config.
find_path(ZORVIK_OPENCV_INCLUDE_DIR opencv2/core.hpp PATH_SUFFIXES opencv4)
foreach(mod core imgproc imgcodecs)
  find_library(ZORVIK_OPENCV_${mod}_LIBRARY opencv_${mod})
endforeach()
# The codecs only where a program calls them itself: the program's own code
# opens them when first needed (app/opencv_codecs.cpp), and a process that
# never does is spared the libraries they pull in.
set(_zorvik_cv_libs ${ZORVIK_OPENCV_core_LIBRARY} ${ZORVIK_OPENCV_imgproc_LIBRARY}
  "-Wl,--push-state,--as-needed" ${ZORVIK_OPENCV_imgcodecs_LIBRARY} "-Wl,--pop-state")
include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(ZorvikOpenCV DEFAULT_MSG ZORVIK_OPENCV_INCLUDE_DIR
  ZORVIK_OPENCV_core_LIBRARY ZORVIK_OPENCV_imgproc_LIBRARY ZORVIK_OPENCV_imgcodecs_LIBRARY)
if(ZorvikOpenCV_FOUND AND NOT TARGET Zorvik::OpenCV)
  add_library(Zorvik::OpenCV INTERFACE IMPORTED)
  set_target_properties(Zorvik::OpenCV PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES ${ZORVIK_OPENCV_INCLUDE_DIR}
    INTERFACE_LINK_LIBRARIES "${_zorvik_cv_libs}")
endif()
