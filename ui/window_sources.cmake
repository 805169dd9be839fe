# The program and its dialogs (filled in by the window work).
