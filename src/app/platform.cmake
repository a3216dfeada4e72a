# The platform layers over Qt that the window uses and that are tested apart from it: the
# clipboard. Included from the top-level CMakeLists when the window is built.
find_package(Qt6 REQUIRED COMPONENTS Gui)

add_library(quorvel_qtplatform STATIC ${CMAKE_CURRENT_LIST_DIR}/QtClipboard.cpp)
target_include_directories(quorvel_qtplatform PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(quorvel_qtplatform PUBLIC quorvel_core Qt6::Gui PRIVATE quorvel_warnings)
