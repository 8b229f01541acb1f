// Shared test helpers live in this folder; this file keeps the support library non-empty.
namespace qv::test {
int SupportLinked() { return 1; }
}  // namespace qv::test
