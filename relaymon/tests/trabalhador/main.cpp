// A worker of the monitor's tests, installed under the names of the suite's
// eSocial and automatic-events workers ("socialjob", "autoeventsjob"): the
// service type comes from the name it runs under. It registers, logs, obeys
// the orders like the EFD-Reinf worker; started for the company range 99 to
// 99 it hangs after registering: it keeps its connection, asks nothing more
// and ignores SIGTERM.
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <iostream>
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
}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  const std::string nome = std::strrchr(argv[0], '/') ? std::strrchr(argv[0], '/') + 1 : argv[0];
  const auto tipo = nome == "socialjob" ? relaymon::TnTipoServico::eSocial : relaymon::TnTipoServico::EventosAutomaticos;
  const relaymon::TFaixaEmpresas faixa = relaymon::LerFaixaEmpresas(args);
  const std::string ini = relaymon::ValorChave(args, "Ini"), secao = relaymon::ValorChave(args, "Config");
  const bool travar = faixa.EmpIni == 99 && faixa.EmpFim == 99;
  std::signal(SIGTERM, travar ? SIG_IGN : AoSinal);
  try {
    pl::TConfigConexao cfg = pl::TConfigConexao::DeIni(ini, secao);
    pl::AbrirConexao(cfg);
    auto ds = pl::ExecutarSQL(
        "select IDSERVICO from INSTANCIASERVICOESOCIALREINF where SERVICO = :t and CODIGOEMPRESAINICIAL = :a and "
        "CODIGOEMPRESAFINAL = :b order by IDSERVICO",
        pl::VarArrayOf({static_cast<int>(tipo), faixa.EmpIni, faixa.EmpFim}));
    if (ds->Eof()) throw std::runtime_error("nenhum serviço para esta faixa");
    const int id = ds->FieldByName("IDSERVICO")->AsInteger();
    relaymon::TClienteEscrituracao cli(relaymon::LerEnderecoServico(ini, secao), relaymon::LerPortaServico(ini, secao),
                                       relaymon::LerChaveServico());
    const std::string faixaTxt = "[Emp: " + std::to_string(faixa.EmpIni) + " - " + std::to_string(faixa.EmpFim) + "]";
    cli.RegistrarServico(id);
    cli.Logar(tipo, faixaTxt + " - Processo " + std::to_string(::getpid()) + " registrado.");
    if (travar)
      for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
    bool pausado = false;
    while (!g_parar) {
      const relaymon::TStatusServico ordem = cli.Status(id);
      if (ordem == relaymon::TStatusServico::Finalizado) break;
      const bool agora = ordem == relaymon::TStatusServico::Pausado;
      if (agora != pausado) cli.Logar(tipo, faixaTxt + (agora ? " - Envio pausado." : " - Envio retomado."));
      pausado = agora;
      for (int i = 0; i < 5 && !g_parar; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    cli.Logar(tipo, faixaTxt + " - Processo encerrado.");
    cli.DesregistrarServico(id);
  } catch (const std::exception& e) {
    std::cerr << nome << ": " << e.what() << std::endl;
    return 1;
  }
  return 0;
}
