// Imported first by the page entry, so it runs before any other module is evaluated.
import { silenceConsole } from './silenceConsole';

silenceConsole();
