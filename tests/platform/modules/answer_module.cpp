// A module for the late-module tests: one function, known answer.
extern "C" __attribute__((visibility("default"))) int veltro_test_answer() {
  return 42;
}
