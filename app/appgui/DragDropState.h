// The process-wide drag state of the user-interface thread. A drag started in one of
// the program's own views sets bTreeDragDrop; bExternalDragDrop stands for a drop from
// outside. Whoever loads a dropped folder clears both.
#pragma once

extern bool bTreeDragDrop;
extern bool bExternalDragDrop;
