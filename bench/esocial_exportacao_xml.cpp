// Exporting 10,000 stored eSocial transactions (sent and returned XML) to
// files through the export screen, against a yardstick in the same run that
// reads the same XML columns with one SELECT, decompresses them and writes
// the same bytes with plain file writes; both times and their ratio are
// reported, on embedded Firebird and, when FOLHA_PG names a server, on
// PostgreSQL.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Config.h"
#include "platform/core/PluginLoader.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ledger/eSocialUtil.h"
#include "platform/screens/Execucao.h"

namespace {

using namespace pl;
namespace fs = std::filesystem;

// Each transaction gets one sent and one returned XML, so a full export leaves 2 x 10000 = 20000
// files. Codes run from 1 to 10000.
constexpr int kTransacoes = 10000;

// Times are in milliseconds. Exportacao overwrites the values in each iteration, so main prints
// those of the last one.
struct TTempos {
  double tela = 0, regua = 0;
  int arquivos = 0;
};
// An entry comes into being when Exportacao first stores a time. A database kind skipped before
// its loop has none, so main prints no line for it.
std::map<TTipoCon, TTempos> tempos;

// Lines end in a bare LF and the last one has no line end, which is the form crlf in Regua
// expects. The 20 items carry codes 1000 to 1019 and values 100.00 to 119.00, so texts differ only
// in the Id.
std::string Envio(int k) {
  std::string x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/"
                  "evtRemun/v_S_01_03_00\">\n<evtRemun Id=\"ID" +
                  std::to_string(k) + "\">\n";
  for (int i = 0; i < 20; ++i)
    x += "  <itensRemun><codRubr>" + std::to_string(1000 + i) + "</codRubr><vrRubr>" + std::to_string(100 + i) +
         ".00</vrRubr></itensRemun>\n";
  return x + "</evtRemun>\n</eSocial>";
}
// The receipt number appends k without padding: k = 42 gives 1.1.00000000042.
std::string Retorno(int k) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<eSocial><retornoEvento Id=\"ID" + std::to_string(k) +
         "\">\n<processamento><cdResposta>201</cdResposta><descResposta>Sucesso.</descResposta></processamento>\n"
         "<recibo><nrRecibo>1.1.000000000" +
         std::to_string(k) + "</nrRecibo></recibo>\n</retornoEvento></eSocial>";
}

// Both XML columns are stored compressed, because Regua passes them through DescompactarXML when
// it reads them.
void Preencher(TnDMConexao& con) {
  con.StartTransaction(1);
  ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa Um')");
  // Each inner vector holds its values in the order of the placeholders in its INSERT: :C for
  // transacoes, then :C, :X, :R for xmls.
  std::vector<std::vector<Variant>> transacoes, xmls;
  for (int k = 1; k <= kTransacoes; ++k) {
    transacoes.push_back({static_cast<long long>(k)});
    xmls.push_back({static_cast<long long>(k), Variant(CompactarXML(Envio(k))), Variant(CompactarXML(Retorno(k)))});
  }
  ExecutarSQLLote("INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS, OPERACAO) "
                  "VALUES (1, :C, 'S-1200', 8, 1)",
                  transacoes, &con);
  ExecutarSQLLote("INSERT INTO ESOCIALXML (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, XML, XMLRETORNO) VALUES (1, :C, :X, "
                  ":R)",
                  xmls, &con);
  con.Commit(1);
  // Bulk-loaded PostgreSQL tables have no fresh statistics until they are analysed, and without
  // them the planner could choose a poor join for either side. It runs after the commit, once the
  // rows are in place.
  if (con.PegarTipoCon() == TTipoCon::PostgreSQL)
    for (const char* t : {"ESOCIALTRANSACAO", "ESOCIALXML"}) ExecutarSQLDireto(std::string("ANALYZE ") + t);
}

// The same bytes, written plainly.
void Regua(const fs::path& destino) {
  // Fields are read by position below: 1 is the transaction code, 2 the sent XML and 3 the
  // returned one. Changing the column order means changing those indexes.
  auto ds = ExecutarSQL("SELECT T.CODIGOEMPRESA, T.CODIGOESOCIALTRANSACAO, X.XML, X.XMLRETORNO, T.EVENTO FROM "
                        "ESOCIALTRANSACAO T JOIN ESOCIALXML X ON X.CODIGOEMPRESA = T.CODIGOEMPRESA AND "
                        "X.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO WHERE X.XML IS NOT NULL");
  const fs::path pasta = destino / "Empresa_0001";
  fs::create_directories(pasta);
  // Puts a CR before each LF and closes the text with CRLF: "a\nb" becomes "a\r\nb\r\n". The 64
  // spare bytes cover the 24 line breaks of an Envio text without the buffer growing.
  auto crlf = [](const std::string& x) {
    std::string r;
    r.reserve(x.size() + 64);
    for (char c : x) {
      if (c == '\n') r += '\r';
      r += c;
    }
    return r + "\r\n";
  };
  for (ds->First(); !ds->Eof(); ds->Next()) {
    // The code is padded to 12 digits: transaction 42 gives S-1200_0001_000000000042_, which is 25
    // characters and fits the buffer.
    char nome[64];
    std::snprintf(nome, sizeof nome, "S-1200_0001_%012lld_", static_cast<long long>(ds->Fields(1)->AsLargeInt()));
    // The temporary stream is flushed and closed at the end of the statement, so the whole cost of
    // the file falls inside the measured time. Binary mode keeps the line ends exactly as crlf
    // made them.
    std::ofstream(pasta / (std::string(nome) + "Envio.xml"), std::ios::binary)
        << crlf(DescompactarXML(ds->Fields(2)->AsString()));
    std::ofstream(pasta / (std::string(nome) + "Retorno.xml"), std::ios::binary)
        << crlf(DescompactarXML(ds->Fields(3)->AsString()));
  }
}

// Opening the database, loading the plugin and filling the tables happen before the loop and are
// not measured. The time the benchmark library reports covers the whole loop body, yardstick
// included, so the two sides are to be compared through tempos.
void Exportacao(benchmark::State& state, TTipoCon tipo) {
  auto banco = TBancoTeste::Novo(tipo);
  if (!banco) {
    state.SkipWithError("FOLHA_PG não definido");
    return;
  }
  TnDMConexao& con = banco->Abrir();
  TnModulo modulo = CarregarPlugin(JuntoAoPrograma(STAFFDESK_PLUGIN));
  Preencher(con);
  // The process id keeps two runs on the same machine from sharing a folder.
  const fs::path raiz = fs::temp_directory_path() / ("bench_exportxml_" + std::to_string(::getpid()));
  for (auto _ : state) {
    // Files left from an earlier pass would otherwise be added to the count below.
    fs::remove_all(raiz);
    TnPedidoExecucao p;
    p.Tela = "TnMoxDPeSocialExportacaoXML";
    p.ConferirSelecao = false;
    p.Valores = {{"pEmpresas", "1"}, {"pTipoXml", "1;2"}, {"pPastaDestino", (raiz / "tela").string()}};
    const auto t0 = std::chrono::steady_clock::now();
    const TnResultadoExecucao r = ExecutarTela(p);
    const auto t1 = std::chrono::steady_clock::now();
    if (r.Codigo != csConcluido) state.SkipWithError(r.Mensagem.c_str());
    tempos[tipo].tela = std::chrono::duration<double, std::milli>(t1 - t0).count();
    int n = 0;
    // Counted after t1, so that walking the folder does not add to the screen's time.
    for (const auto& e : fs::directory_iterator(raiz / "tela" / "Empresa_0001")) n += e.is_regular_file() ? 1 : 0;
    tempos[tipo].arquivos = n;
    const auto t2 = std::chrono::steady_clock::now();
    Regua(raiz / "regua");
    const auto t3 = std::chrono::steady_clock::now();
    tempos[tipo].regua = std::chrono::duration<double, std::milli>(t3 - t2).count();
  }
  fs::remove_all(raiz);
  FecharConexao();
  if (modulo) DescarregarPlugin(modulo);
}

}  // namespace

BENCHMARK_CAPTURE(Exportacao, Firebird, TTipoCon::FireBird)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Exportacao, PostgreSQL, TTipoCon::PostgreSQL)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // The ratio is screen time over yardstick time, so 2.00 means the screen took twice as long. A
  // yardstick time of zero prints 0.00 instead of dividing.
  for (const auto& [tipo, t] : tempos)
    std::printf("%s: %d transações, %d arquivos, tela %.0f ms, régua %.0f ms, razão %.2f\n",
                tipo == TTipoCon::FireBird ? "Firebird" : "PostgreSQL", kTransacoes, t.arquivos, t.tela, t.regua,
                t.regua > 0 ? t.tela / t.regua : 0.0);
  return 0;
}
