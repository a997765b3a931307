// The toolkit probes OpenGL visuals when it opens the display, which loads the whole
// GL driver stack (a fifth of start-up under a software renderer). The main window
// draws with cairo and needs none of it, so the probe is switched off for the
// toolkit's start and the environment put back afterwards, so that programs started
// later get it as the user set it. A GDK_GL the user set is left alone.
#pragma once

// Before the toolkit initialises.
void SkipGlVisualProbe();
// After it has opened the display.
void RestoreGlEnvironment();
