/*
 * Makes a uniquely named directory under the system's temp path and deletes it on destruction.
 */
#include "testkit/temp_dir.hpp"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace vt::testkit {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "voltrane-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temp dir");
  path_ = pattern;
}

TempDir::~TempDir() {
  // Taking an error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace vt::testkit
