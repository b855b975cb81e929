// Reading 10,000 S-2299 termination files (S-1.3, four amounts each) through
// the S-2299 Bind and its reader into the termination list, in batches of 500
// staged through the termination record (the records with new rows written
// together in one transaction; any other, its processing-time test, main row
// and amount rows in one of its own; the files moved after). Yardstick in the
// same run: the same files read and parsed, the staged rows of the same keys
// read with one SELECT per table, the same main and amount rows inserted
// through statements prepared once in one transaction and the same files
// moved. Both times and their ratio are reported, on embedded Firebird and,
// when FOLHA_PG names a server, on PostgreSQL. The employer look-ups of a
// batch are memorised, as the folder reader has them. With
// FOLHA_BENCH_DESPEJO naming a prefix, the rows after the measured run are
// dumped (bench/DespejoTabelas.h).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/BancoBench.h"
#include "bench/DespejoTabelas.h"
#include "bench/ImportacaoeSocialBench.h"
#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/LeiturasMemorizadas.h"
#include "platform/files/XmlDocument.h"
#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialDesligamentos.h"
#include "staffdesk/esocialimport/engine/nMoxeSocialEventoBind.h"

namespace {

namespace fs = std::filesystem;
using namespace staffdesk;

using esbench::Cpf;
using esbench::Ler;

const int kArquivos = esbench::Registros();

std::string Nome(int i) { return esbench::Nome("desl", i); }

std::string Verba(const std::string& rubrica, const std::string& valor) {
  return "<detVerbas><codRubr>" + rubrica + "</codRubr><ideTabRubr>T1</ideTabRubr><vrRubr>" + valor +
         "</vrRubr></detVerbas>";
}

std::string Arquivo(int i) {
  return "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtDeslig/v_S_01_03_00\"><evtDeslig Id=\"ID" +
         std::to_string(i) +
         "\"><ideEvento><indRetif>1</indRetif><tpAmb>1</tpAmb><procEmi>1</procEmi><verProc>1.0</verProc></ideEvento>"
         "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador><ideVinculo><cpfTrab>" +
         Cpf(i) +
         "</cpfTrab><matricula>M1</matricula></ideVinculo><infoDeslig><mtvDeslig>02</mtvDeslig><dtDeslig>2024-06-30"
         "</dtDeslig><indPagtoAPI>N</indPagtoAPI><verbasResc><dmDev><ideDmDev>R</ideDmDev><infoPerApur><ideEstabLot>"
         "<tpInsc>1</tpInsc><nrInsc>12345678000190</nrInsc><codLotacao>LOT1</codLotacao>" +
         Verba("R1", "1500.50") + Verba("R2", "300") + Verba("R3", "12.75") + Verba("R4", "99.99") +
         "</ideEstabLot></infoPerApur></dmDev></verbasResc></infoDeslig></evtDeslig></eSocial>";
}

void Preparar(const fs::path& pasta) {
  esbench::RecriarPasta(pasta);
  for (int i = 0; i < kArquivos; ++i) std::ofstream(pasta / Nome(i)) << Arquivo(i);
}

void Desligamentos(benchmark::State& state, pl::TTipoCon tipo) {
  auto banco = AbrirBancoBench(state, tipo);
  if (!banco) return;
  esbench::Empresa();
  pl::nConfig().SetValor("HabilitaAreaTrabalhoImportacao", "1");
  const fs::path pasta = esbench::Pasta("bench-desligimp");
  double tempoLeitores = 0, tempoRegua = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Preparar(pasta);
    state.ResumeTiming();
    const auto t0 = std::chrono::steady_clock::now();
    for (int ini = 0; ini < kArquivos; ini += 500) {
      TnInstanciaListaDesligamentos::Liberar();
      {
        // The employer look-ups of the batch memorised, as the folder reader has them.
        pl::TLeiturasMemorizadas leituras;
        for (int i = ini; i < std::min(kArquivos, ini + 500); ++i) {
          esbench::LerComBind<TnMoxeSocialEventoS2299Bind>(pasta, Nome(i), pl::TneSocialVersaoLeiaute::nvlS01_03);
        }
      }
      nMoxSingletonListaDesligamentos().Persistir();
    }
    TnInstanciaListaDesligamentos::Liberar();
    const auto t1 = std::chrono::steady_clock::now();
    tempoLeitores = std::chrono::duration<double>(t1 - t0).count();
    state.PauseTiming();
    bench_demo::DespejarTabelas(tipo == pl::TTipoCon::FireBird ? "fb.tabelas" : "pg.tabelas");
    if (pl::ExecutarSQL("SELECT COUNT(*) FROM IMPXMLDESLIGDETVERB")->Fields(0)->AsInteger() != 4 * kArquivos)
      state.SkipWithError("desligamentos não gravados");
    pl::ExecutarSQLDireto("DELETE FROM IMPXMLDESLIGDETVERB");
    pl::ExecutarSQLDireto("DELETE FROM IMPXMLDESLIG");
    Preparar(pasta);
    state.ResumeTiming();
    const auto t2 = std::chrono::steady_clock::now();
    {
      std::vector<std::vector<pl::Variant>> principais, verbas;
      for (int i = 0; i < kArquivos; ++i) {
        pl::TnXMLDocument d;
        d.LoadFromText(Ler(pasta / Nome(i)));
        const pl::TnXMLNode evt = d.DocumentElement().ChildNode("evtDeslig");
        const std::string id = evt.Attribute("Id"), cpf = evt.Value("ideVinculo/cpfTrab");
        principais.push_back({id, cpf, evt.Value("ideVinculo/matricula"), evt.Value("infoDeslig/mtvDeslig"),
                              pl::GetDateFromXML(pl::Variant(evt.Value("infoDeslig/dtDeslig")))});
        const pl::TnXMLNode estab = evt.Node("infoDeslig/verbasResc/dmDev/infoPerApur/ideEstabLot");
        for (const pl::TnXMLNode& v : estab.ChildNodes("detVerbas"))
          verbas.push_back({id, cpf, estab.Value("codLotacao"), v.Value("codRubr")});
      }
      benchmark::DoNotOptimize(
          pl::ExecutarSQL("SELECT CPFTRAB, MATRICULA, DTHORAPROCESSAMENTO, STATUSDESLIG FROM IMPXMLDESLIG "
                          "WHERE CODIGOEMPRESA = 1")->RecordCount());
      benchmark::DoNotOptimize(
          pl::ExecutarSQL("SELECT IDEVENTO, CODRUBR FROM IMPXMLDESLIGDETVERB WHERE CODIGOEMPRESA = 1")->RecordCount());
      pl::TTransacao t(pl::nDMConexao(), 1);
      pl::ExecutarSQLLote("INSERT INTO IMPXMLDESLIG (CODIGOEMPRESA, IDEVENTO, CPFTRAB, MATRICULA, MTVDESLIG, DTDESLIG) "
                          "VALUES (1, :I, :C, :M, :T, :D)",
                          principais);
      pl::ExecutarSQLLote("INSERT INTO IMPXMLDESLIGDETVERB (CODIGOEMPRESA, IDEVENTO, CPFTRAB, CODLOTACAO, CODRUBR) "
                          "VALUES (1, :I, :C, :L, :R)",
                          verbas);
      t.Commit();
      esbench::MoverImportados(pasta, kArquivos, {"desl"});
    }
    const auto t3 = std::chrono::steady_clock::now();
    tempoRegua = std::chrono::duration<double>(t3 - t2).count();
  }
  esbench::InformarTempos(state, "leitores_s", tempoLeitores, tempoRegua);
  esbench::RemoverPasta(pasta);
}

BENCHMARK_CAPTURE(Desligamentos, Firebird, pl::TTipoCon::FireBird)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Desligamentos, PostgreSQL, pl::TTipoCon::PostgreSQL)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
