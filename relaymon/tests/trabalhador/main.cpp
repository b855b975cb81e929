// A worker of the monitor's tests, installed under the names of the suite's
// eSocial and automatic-events workers ("socialjob", "autoeventsjob"): the
// service type comes from the name it runs under. It registers, logs, obeys
// the orders like the EFD-Reinf worker and stops on SIGTERM, SIGINT and SIGHUP
// as it does (code 3). Started for the company range 99 to 99 it hangs after
// registering: it keeps its connection, asks nothing more and ignores
// SIGTERM. For the range 98 to 98 it registers and then writes rows into
// TRABALHO_TESTE, one transaction for all of them, until a stop request
// (logging "Unidade de trabalho iniciada." after the first row): the rows are
// rolled back, and committed only if it ever reaches the last one.
#include <unistd.h>

#include <chrono>
#include <csignal>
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

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  const std::string nome = std::strrchr(argv[0], '/') ? std::strrchr(argv[0], '/') + 1 : argv[0];
  const auto tipo = nome == "socialjob" ? relaymon::TnTipoServico::eSocial : relaymon::TnTipoServico::EventosAutomaticos;
  const relaymon::TFaixaEmpresas faixa = relaymon::LerFaixaEmpresas(args);
  const std::string ini = relaymon::ValorChave(args, "Ini"), secao = relaymon::ValorChave(args, "Config");
  const bool travar = faixa.EmpIni == 99 && faixa.EmpFim == 99;
  const bool trabalhar = faixa.EmpIni == 98 && faixa.EmpFim == 98;
  if (travar)
    std::signal(SIGTERM, SIG_IGN);
  else
    pl::IniciarSinais(nome.c_str(), "encerrando...");
  const std::string faixaTxt = "[Emp: " + std::to_string(faixa.EmpIni) + " - " + std::to_string(faixa.EmpFim) + "]";
  std::unique_ptr<relaymon::TClienteEscrituracao> cli;
  int id = 0;
  try {
    pl::TConfigConexao cfg = pl::TConfigConexao::DeIni(ini, secao);
    pl::PrepararAmbienteFirebird();
    pl::AbrirConexao(cfg);
    auto ds = pl::ExecutarSQL(
        "select IDSERVICO from INSTANCIASERVICOESOCIALREINF where SERVICO = :t and CODIGOEMPRESAINICIAL = :a and "
        "CODIGOEMPRESAFINAL = :b order by IDSERVICO",
        pl::VarArrayOf({static_cast<int>(tipo), faixa.EmpIni, faixa.EmpFim}));
    if (ds->Eof()) throw std::runtime_error("nenhum serviço para esta faixa");
    id = ds->FieldByName("IDSERVICO")->AsInteger();
    cli = std::make_unique<relaymon::TClienteEscrituracao>(
        relaymon::LerEnderecoServico(ini, secao), relaymon::LerPortaServico(ini, secao), relaymon::LerChaveServico());
    cli->RegistrarServico(id);
    cli->Logar(tipo, faixaTxt + " - Processo " + std::to_string(::getpid()) + " registrado.");
    if (travar)
      for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
    if (trabalhar) {
      pl::TTransacao t;
      for (int i = 1; i <= 20000; ++i) {
        pl::VerificarInterrupcao();
        pl::ExecutarSQLDireto("insert into TRABALHO_TESTE (ID, TEXTO) values (:i, 'linha')", pl::Variant(i));
        if (i == 1) cli->Logar(tipo, faixaTxt + " - Unidade de trabalho iniciada.");
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
      t.Commit();
    }
    bool pausado = false;
    while (!pl::InterrupcaoSolicitada()) {
      const relaymon::TStatusServico ordem = cli->Status(id);
      if (ordem == relaymon::TStatusServico::Finalizado) break;
      const bool agora = ordem == relaymon::TStatusServico::Pausado;
      if (agora != pausado) cli->Logar(tipo, faixaTxt + (agora ? " - Envio pausado." : " - Envio retomado."));
      pausado = agora;
      for (int i = 0; i < 5 && !pl::InterrupcaoSolicitada(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (!pl::InterrupcaoSolicitada()) {
      cli->Logar(tipo, faixaTxt + " - Processo encerrado.");
      cli->DesregistrarServico(id);
      pl::FecharConexao();
      return pl::EncerrarSinais(0);
    }
  } catch (const pl::EAbort&) {
    // The unit of work stopped at a step: its transaction is rolled back.
  } catch (const std::exception& e) {
    std::cerr << nome << ": " << e.what() << std::endl;
    pl::FecharConexao();
    return 1;
  }
  try {
    if (cli) {
      cli->Logar(tipo, faixaTxt + " - Processo interrompido a pedido (" + pl::NomeSinal(pl::SinalRecebido()) + ").");
      cli->DesregistrarServico(id);
    }
  } catch (const std::exception& e) {
    std::cerr << nome << ": o monitor não foi avisado da interrupção: " << e.what() << std::endl;
  }
  pl::FecharConexao();
  std::cerr << nome << ": processo interrompido a pedido; o que estava em andamento foi desfeito." << std::endl;
  return pl::kSaidaInterrompido;
}
