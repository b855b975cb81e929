// retentionjob: the EFD-Reinf worker started by relaymon. Reads its company
// range, finds its service instance, registers with the monitor's service,
// follows its orders and deregisters at the end. SIGTERM, SIGINT and SIGHUP
// stop it cleanly: it tells the monitor, deregisters, closes its connection
// and ends with 3.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/Interrupcao.h"
#include "platform/core/Sinais.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "relaymon/monitor/EscrituracaoServer.h"
#include "relaymon/monitor/LinhaComandoTrabalhador.h"

namespace {

void Ajuda() {
  std::fputs(
      "Uso: retentionjob /Ini:ARQUIVO /Config:SEÇÃO /EmpIni:N /EmpFim:N [/CodigoPerso:N]\n"
      "Processo de envio da EFD-Reinf, iniciado pelo relaymon.\n"
      "Chaves iniciadas por \"/\", \"-\" ou \"\\\"; empresa ausente ou não numérica vale 0.\n"
      "Códigos de saída: 0 encerrado ou ajuda mostrada, 1 falha, 2 linha de comando inválida,\n"
      "3 interrompido (SIGTERM, SIGINT ou SIGHUP).\n",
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

// The end of a run stopped by a signal: the connection closed once, the
// reason told, code 3.
int Interrompido() {
  pl::FecharConexao();
  std::cerr << "retentionjob: processo interrompido a pedido (" << pl::NomeSinal(pl::SinalRecebido())
            << "); nada ficou pela metade no banco." << std::endl;
  return pl::kSaidaInterrompido;
}
}  // namespace

int main(int argc, char** argv) {
  // Before any thread: the database client library must never see them.
  pl::IniciarSinais("retentionjob", "encerrando...");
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
    while (!pl::InterrupcaoSolicitada()) {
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
      for (int i = 0; i < 10 && !pl::InterrupcaoSolicitada(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (pl::InterrupcaoSolicitada()) {
      // The monitor may be gone already: the stop is what counts.
      try {
        cli.Logar(relaymon::TnTipoServico::EFDReinf, faixaTxt + " - Processo interrompido a pedido (" +
                                                         pl::NomeSinal(pl::SinalRecebido()) + ").");
        cli.DesregistrarServico(id);
      } catch (const std::exception& e) {
        std::cerr << "retentionjob: o monitor não foi avisado da interrupção: " << e.what() << std::endl;
      }
      return Interrompido();
    }
    cli.Logar(relaymon::TnTipoServico::EFDReinf, faixaTxt + " - Processo encerrado.");
    cli.DesregistrarServico(id);
  } catch (const pl::EAbort&) {
    return Interrompido();  // stopped at a step of its database work
  } catch (const std::exception& e) {
    std::cerr << "retentionjob: " << e.what() << std::endl;
    if (pl::InterrupcaoSolicitada()) return Interrompido();
    pl::FecharConexao();
    return 1;
  }
  pl::FecharConexao();
  // Ended on the monitor's order: a signal from here on changes nothing.
  return pl::EncerrarSinais(0);
}
