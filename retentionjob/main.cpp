// retentionjob: the EFD-Reinf worker started by relaymon. Reads its company
// range, finds its service instance, registers with the monitor's service,
// follows its orders and deregisters at the end.
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "relaymon/monitor/EscrituracaoServer.h"
#include "relaymon/monitor/LinhaComandoTrabalhador.h"

namespace {
std::atomic<bool> g_parar{false};
void AoSinal(int) { g_parar = true; }

void Ajuda() {
  std::fputs(
      "Uso: retentionjob /Ini:ARQUIVO /Config:SEÇÃO /EmpIni:N /EmpFim:N [/CodigoPerso:N]\n"
      "Processo de envio da EFD-Reinf, iniciado pelo relaymon.\n"
      "Chaves iniciadas por \"/\", \"-\" ou \"\\\"; empresa ausente ou não numérica vale 0.\n"
      "Códigos de saída: 0 encerrado ou ajuda mostrada, 1 falha, 2 linha de comando inválida.\n",
      stdout);
}

// The instance of type EFD-Reinf with this company range.
int IdDoServico(const relaymon::TFaixaEmpresas& f) {
  auto ds = pl::ExecutarSQL(
      "select IDSERVICO from INSTANCIASERVICOESOCIALREINF where SERVICO = 1 and CODIGOEMPRESAINICIAL = :a "
      "and CODIGOEMPRESAFINAL = :b order by IDSERVICO",
      pl::VarArrayOf({f.EmpIni, f.EmpFim}));
  if (ds->Eof())
    throw std::runtime_error("Nenhum serviço EFD-Reinf cadastrado para as empresas " + std::to_string(f.EmpIni) +
                             " a " + std::to_string(f.EmpFim) + ".");
  return ds->FieldByName("IDSERVICO")->AsInteger();
}
}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "-h") == 0 || std::strcmp(argv[i], "--help") == 0) {
      Ajuda();
      return 0;
    }
    const char c = argv[i][0];
    if (c != '/' && c != '-' && c != '\\') {
      std::fprintf(stderr, "retentionjob: argumento não esperado: %s (use --help)\n", argv[i]);
      return 2;
    }
    if (argv[i][1] == '-') {
      std::fprintf(stderr, "retentionjob: argumento não esperado: %s (use --help)\n", argv[i]);
      return 2;
    }
    args.emplace_back(argv[i]);
  }
  const relaymon::TFaixaEmpresas faixa = relaymon::LerFaixaEmpresas(args);
  const std::string ini = relaymon::ValorChave(args, "Ini");
  const std::string secao = relaymon::ValorChave(args, "Config");
  if (ini.empty()) {
    std::fputs("retentionjob: informe /Ini:ARQUIVO (use --help)\n", stderr);
    return 2;
  }
  std::signal(SIGINT, AoSinal);
  std::signal(SIGTERM, AoSinal);
  try {
    pl::TConfigConexao cfg = pl::TConfigConexao::DeIni(ini, secao);
    // Shared with the host and the other programs on the same database.
    pl::PrepararAmbienteFirebird();
    pl::AbrirConexao(cfg);
    const int id = IdDoServico(faixa);
    const std::string sec = secao.empty() ? cfg.Nome : secao;
    relaymon::TClienteEscrituracao cli(relaymon::LerEnderecoServico(ini, sec), relaymon::LerPortaServico(ini, sec),
                                       relaymon::LerChaveServico());
    const std::string faixaTxt = "[Emp: " + std::to_string(faixa.EmpIni) + " - " + std::to_string(faixa.EmpFim) + "]";
    cli.RegistrarServico(id);
    cli.Logar(relaymon::TnTipoServico::EFDReinf, faixaTxt + " - Processo " + std::to_string(::getpid()) +
                                                     " registrado.");
    bool pausado = false, avisado = false;
    while (!g_parar) {
      const relaymon::TStatusServico ordem = cli.Status(id);
      if (ordem == relaymon::TStatusServico::Finalizado) break;
      if (ordem == relaymon::TStatusServico::Pausado) {
        if (!pausado) cli.Logar(relaymon::TnTipoServico::EFDReinf, faixaTxt + " - Envio pausado.");
        pausado = true;
      } else {
        if (pausado) cli.Logar(relaymon::TnTipoServico::EFDReinf, faixaTxt + " - Envio retomado.");
        pausado = false;
        if (!avisado) {
          // Substituto: the EFD-Reinf transmission (certificate, the government's service), another module of
          // the suite — the worker says "não enviado" and sends nothing.
          cli.Logar(relaymon::TnTipoServico::EFDReinf,
                    faixaTxt + " - EFD-Reinf não enviado: transmissão não disponível ainda nesta versão.");
          avisado = true;
        }
      }
      for (int i = 0; i < 10 && !g_parar; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    cli.Logar(relaymon::TnTipoServico::EFDReinf, faixaTxt + " - Processo encerrado.");
    cli.DesregistrarServico(id);
  } catch (const std::exception& e) {
    std::cerr << "retentionjob: " << e.what() << std::endl;
    return 1;
  }
  return 0;
}
