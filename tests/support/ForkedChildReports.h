// Under the thread checker, a child forked by a test writes its reports to files of
// their own ("<log_path>.forked.<pid>"): the checker's record of the parent's threads
// goes with the child, and its exit reports the threads the parent had not joined yet,
// which the report filter must tell from a leak of the child's own. Nothing elsewhere.
#pragma once

void MarkForkedChildReports();
