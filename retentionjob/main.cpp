// retentionjob: entry point; the program's work comes with its own units.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "-h") == 0 || std::strcmp(argv[i], "--help") == 0) {
      std::fputs(
          "Uso: retentionjob [-h|--help]\n"
          "Processo de envio da EFD-Reinf, iniciado pelo relaymon.\n"
          "Códigos de saída: 0 ajuda mostrada, 1 nada a fazer nesta versão, 2 linha de comando inválida.\n",
          stdout);
      return 0;
    }
  }
  if (argc > 1) {
    std::fprintf(stderr, "retentionjob: argumento não esperado: %s (use --help)\n", argv[1]);
    return 2;
  }
  std::fputs("retentionjob: nada a fazer nesta versão\n", stderr);
  return 1;
}
