// relaymon: the transmission monitor. Loads the service instances, serves
// the workers' calls on the configured port and writes their statuses back.
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "platform/db/Conexao.h"
#include "relaymon/monitor/EscrituracaoServer.h"
#include "relaymon/monitor/GerenciadorServicos.h"
#include "relaymon/monitor/MonitorServicos.h"
#include "relaymon/monitor/Trabalhadores.h"
#include "platform/core/Config.h"
#include "platform/ledger/eSocialMox.h"

namespace {
std::atomic<bool> g_parar{false};
void AoSinal(int) { g_parar = true; }

// The transmission monitor runs as an operating-system service: this
// program must not run beside it.
bool ChecarModoServico() {
  pl::nConfig().Recarregar();
  if (!pl::eSocialMox().GetUsarMonitorTransmissaoEventos()) return true;
  std::cout << "Opção de Monitor de Transmissão de Eventos ativada. \r\nNessa modalidade o aplicativo relaymon.exe "
               "não deve ser executado. \r\nO mesmo foi substituído por um serviço do sistema operacional.\r\n"
               "O aplicativo relaymon.exe será finalizado em instantes.\r\nPara maiores informações, entre em "
               "contato com o suporte."
            << std::endl;
  return false;
}

void Ajuda() {
  std::fputs(
      "Uso: relaymon --ini ARQUIVO --config SEÇÃO\n"
      "Monitor de transmissão: mantém os processos de envio em execução.\n"
      "  --ini ARQUIVO    arquivo de conexões (Tipo, Banco, Usuario, Senha, PortaApprelaymon)\n"
      "  --config SEÇÃO   configuração de conexão ativa\n"
      "A chave do serviço vem das configurações do produto ([Configuracao] ChaveServicoMonitor).\n"
      "Códigos de saída: 0 encerrado ou ajuda mostrada, 1 falha ao iniciar, 2 linha de comando inválida.\n",
      stdout);
}
}  // namespace

int main(int argc, char** argv) {
  std::string ini, secao;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "-h") == 0 || std::strcmp(argv[i], "--help") == 0) {
      Ajuda();
      return 0;
    }
    if (std::strcmp(argv[i], "--ini") == 0 && i + 1 < argc) {
      ini = argv[++i];
    } else if (std::strcmp(argv[i], "--config") == 0 && i + 1 < argc) {
      secao = argv[++i];
    } else {
      std::fprintf(stderr, "relaymon: argumento não esperado: %s (use --help)\n", argv[i]);
      return 2;
    }
  }
  if (ini.empty()) {
    std::fputs("relaymon: informe --ini ARQUIVO (use --help)\n", stderr);
    return 2;
  }
  std::signal(SIGINT, AoSinal);
  std::signal(SIGTERM, AoSinal);
  try {
    pl::TConfigConexao cfg = pl::TConfigConexao::DeIni(ini, secao);
    if (secao.empty()) secao = cfg.Nome;
    pl::AbrirConexao(cfg);
    if (!ChecarModoServico()) return 0;
    relaymon::TFilaUI fila;
    relaymon::TListaServicos lista;
    relaymon::TnMoxEscrituracaoGerenciadorServicos ger(lista, fila);
    ger.Executar();
    relaymon::TOpcoesServidor op;
    op.Porta = relaymon::LerPortaServico(ini, secao);
    op.Endereco = relaymon::LerEnderecoServico(ini, secao);
    op.Chave = relaymon::LerChaveServico();
    relaymon::TnMoxEscrituracaoServer srv(fila, &ger, op);
    srv.OnConexoes = [&](int n) {
      std::cerr << pl::nDMConexao()->NomeUsuario() << ": " << secao << " | Serviços Conectados: " << n << std::endl;
    };
    // Substituto: the workers get the connection file and section in place
    // of the encrypted connection parameters, which are not built yet; no
    // credential travels on their command line.
    const std::string textoConexao = "/Ini:" + ini + " /Config:" + secao;
    relaymon::TControleTrabalhadores ctl(ger, srv.Servico(), pl::PastaPrograma(), textoConexao,
                                         static_cast<unsigned>(pl::nConfig().GetInteger("CodigoPersonalizacao")));
    srv.OnLinhaLog = [&ctl](relaymon::TnTipoServico t, const std::string& linha) {
      ctl.AdicionarLog(t, linha);
      const auto& linhas = ctl.Logs[static_cast<int>(t)].Linhas();
      if (!linhas.empty()) std::cout << linhas.back() << std::endl;
    };
    relaymon::TMonitorServicos mon(ger, ctl);
    std::cerr << "relaymon: " << lista.Linhas().size() << " serviço(s), porta " << srv.PortaEmUso() << std::endl;
    mon.CriarClients();
    mon.SincronizarServicos();
    auto ultimaCarga = std::chrono::steady_clock::now();
    while (!g_parar) {
      fila.Processar(200);
      if (std::chrono::steady_clock::now() - ultimaCarga >=
          std::chrono::seconds(relaymon::TMonitorServicos::kIntervaloPollSegundos)) {
        mon.SincronizarServicos();
        if (!ChecarModoServico()) break;
        ultimaCarga = std::chrono::steady_clock::now();
      }
    }
    mon.EncerrarMonitor(srv, fila);
    srv.OnLinhaLog = nullptr;
    srv.OnConexoes = nullptr;
  } catch (const std::exception& e) {
    std::cerr << "Não foi possível iniciar a aplicação: " << e.what() << std::endl;
    return 1;
  }
  return 0;
}
