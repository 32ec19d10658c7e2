// The game. It reads no command line: everything comes from the resource
// folder beside the executable and the per-machine data folder.
int main() { return 0; }
