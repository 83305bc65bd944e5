#pragma once

namespace velmora::test {

// For a row about permissions, which the administrator passes by: run as root (as the test command
// runs), the row being run starts again in a child process of this test under the user "nobody",
// the child's verdict becomes the row's, and true is returned: the caller returns at once. Run as
// any other user, and in that child, it returns false and the row runs here.
//     if (velmora::test::ranRowUnprivileged())
//         return;
bool ranRowUnprivileged();

} // namespace velmora::test
