// gcd as the web page runs it: the same prompt loop on the standard streams,
// telling the page what it reads. The imports of the module "gcd_page" carry
// that as plain integers, and web/console/session.js provides them.
//
// Rule: offsets cross as unsigned 32-bit integers, since the page hands gcd far
// less than 4 GiB. This file is built only for the page (web/CMakeLists.txt),
// without run-time type information. The released gcd.wasm is built from
// main.cpp.
#include <cstddef>
#include <cstdint>

#include "fd_stream.h"
#include "prompt_loop.h"
#include "reading_report.h"
#include "record_maker.h"

namespace {

// The page's side: imported functions, named for what they take.
extern "C" {
[[clang::import_module("gcd_page"), clang::import_name("pass")]] void page_pass(
    std::uint32_t begin, std::uint32_t end, int first_conversion, std::uint32_t first_from,
    std::uint32_t first_to, int comma_at, int second_conversion, std::uint32_t second_from,
    std::uint32_t second_to, int discarded, int discarded_space, std::int32_t first,
    std::int32_t second);
[[clang::import_module("gcd_page"), clang::import_name("waiting")]] void page_waiting(
    int stage, std::uint32_t from, std::uint32_t read, std::int32_t first);
[[clang::import_module("gcd_page"), clang::import_name("ended")]] void page_ended(
    int end, std::uint32_t where);
}

constexpr std::uint32_t offset(std::uint64_t where) noexcept {
  return static_cast<std::uint32_t>(where);
}
constexpr int code(auto value) noexcept { return static_cast<int>(value); }

struct ToPage {
  static void pass(const gcd::PassRead& read) noexcept {
    page_pass(offset(read.begin), offset(read.end), code(read.first.conversion),
              offset(read.first.from), offset(read.first.to),
              read.comma ? static_cast<int>(offset(read.comma_at)) : -1,
              code(read.second.conversion), offset(read.second.from), offset(read.second.to),
              read.discarded, read.discarded_space ? 1 : 0, read.first_value, read.second_value);
  }
  static void waiting(const gcd::WaitRead& wait) noexcept {
    page_waiting(code(wait.stage), offset(wait.from), offset(wait.at), wait.first_value);
  }
  static void ended(gcd::RunEnd end, std::uint64_t where) noexcept {
    page_ended(code(end), offset(where));
  }
};

}  // namespace

// Nothing is allocated, but the streams' deleting destructors name operator
// delete. The C library's would bring its allocator, 2 KB more of the page's
// first download.
void operator delete(void* /*unused*/) noexcept {}

int main() {
  gcd::FdSource input(gcd::kStandardInput);
  gcd::FdSink output(gcd::kStandardOutput);
  return gcd::run_reported_prompt_loop(input, output, gcd::is_terminal(gcd::kStandardOutput),
                                       gcd::RecordMaker<ToPage>(ToPage{}));
}
