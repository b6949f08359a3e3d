# The CMake package that other add-ins build against: find_package(QuarnUiPlatform), then link Quarn::QuarnUiPlatform.
include(CMakePackageConfigHelpers)

set(package_folder ${CMAKE_INSTALL_LIBDIR}/cmake/QuarnUiPlatform)

install(EXPORT QuarnUiPlatform NAMESPACE Quarn:: FILE QuarnUiPlatformConfig.cmake DESTINATION ${package_folder})

write_basic_package_version_file(QuarnUiPlatformConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/QuarnUiPlatformConfigVersion.cmake DESTINATION ${package_folder})
