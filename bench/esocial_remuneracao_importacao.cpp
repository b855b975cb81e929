// The periodic eSocial files staged: 10,000 S-1200 files (one per employee,
// one statement of two establishments with three items each), 10,000 S-1210
// files (two payments and two dependants each) and 120 S-1299 closings (one
// per month of ten years), inside their return envelopes, read through their
// Binds into the keyed lists and persisted record by record. Yardstick in the same run: the same files
// parsed with the XML layer, the staged rows of the same keys read with one
// SELECT per table, and the same main and item rows inserted through one
// statement per table prepared once, in one transaction (undone after).
// Both times and their ratio, on embedded Firebird and, when FOLHA_PG names a
// server, on PostgreSQL.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/ArquivosPeriodicoseSocial.h"
#include "bench/BancoBench.h"
#include "platform/core/ExternalVars.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/files/XmlDocument.h"
#include "staffdesk/esocialimport/periodic/nMoxeSocialEventoS1200.h"
#include "staffdesk/esocialimport/periodic/nMoxeSocialEventoS1210.h"
#include "staffdesk/esocialimport/periodic/nMoxeSocialEventoS1299.h"

namespace {

using namespace staffdesk;
using namespace bench_esocial;
using Linha = std::vector<pl::Variant>;

// Sets how many S-1200 files, and as many S-1210 files, a run reads; evaluated once at start-up.
// FOLHA_BENCH_ARQUIVOS counts only when atoi yields a positive number: "500" gives 500, while an
// unset variable, "abc", "0" or "-5" leaves 10000.
const int kArquivos = [] {
  const char* n = std::getenv("FOLHA_BENCH_ARQUIVOS");
  return n && std::atoi(n) > 0 ? std::atoi(n) : 10000;
}();

// Not touched by FOLHA_BENCH_ARQUIVOS, so a run shortened to 500 files still stages 120 closings
// and expects 2 * 500 + 120 = 1120 records.
const int kFechamentos = 120;

// Builds the parameter markers of a VALUES list: Marcas(3) gives ":C0, :C1, :C2", and 0 gives an
// empty text. n has to match both the column list beside it and the length of the rows bound to
// the statement.
std::string Marcas(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += (i ? ", :C" : ":C") + std::to_string(i);
  return s;
}

// The database, the base rows, the readers and the file texts are prepared before the loop,
// outside both clocks. Inside it, t0 to t1 covers the import and t2 to t3 the yardstick over the
// same texts. Both times are assigned, not added up, so a second iteration would overwrite the
// first.
void Remuneracoes(benchmark::State& state, pl::TTipoCon tipo) {
  auto banco = AbrirBancoBench(state, tipo);
  if (!banco) return;
  pl::ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa')");
  // The establishment's number starts with 12345678, the same root the yardstick rows carry as
  // NRINSC.
  pl::ExecutarSQLDireto("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, INSCRFEDERAL) VALUES (1, 1, '12345678000190')");
  pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
  RegistrarLeitoresS1200();
  RegistrarLeitoresS1210();
  RegistrarLeitoresS1299();
  // The texts are built once and read by both sides, so generating them weighs on neither time.
  std::vector<std::string> arquivos, pagamentos, fechamentos;
  for (int i = 0; i < kArquivos; ++i) arquivos.push_back(Arquivo(i));
  for (int i = 0; i < kArquivos; ++i) pagamentos.push_back(ArquivoS1210(i));
  for (int i = 0; i < kFechamentos; ++i) fechamentos.push_back(ArquivoS1299(i));
  double tempo = 0, regua = 0;
  for (auto _ : state) {
    // The list is reached through a singleton accessor and outlives a run. Records left in it by
    // the Firebird run would be persisted again in the PostgreSQL run and spoil the count checked
    // below.
    TnInstanciaListaRemuneracao::Liberar();
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < kArquivos; ++i) {
      // A new Bind serves each file. The setters chain, and Executar comes last because it works
      // on the text, name and layout version they have set.
      TnMoxeSocialEventoS1200Bind b;
      b.SetVersaoLeiaute(pl::TneSocialVersaoLeiaute::nvlS01_03)
          .SetConteudoXml(arquivos[static_cast<std::size_t>(i)])
          .SetNomeArquivo("r" + std::to_string(i) + ".xml")
          .SetImportacaoAutomatizada(true);
      b.Executar();
    }
    // Counts the records whose PersistirDados returned true. The same counter runs on through the
    // payments and closings, so one comparison at the end covers the three lists.
    int gravados = 0;
    for (TnMoxImportacaoESocialRemuneracao* r : nMoxSingletonListaRemuneracao().GetValues())
      gravados += r->PersistirDados() ? 1 : 0;
    // These two lists are released after t0, so their release is part of the import time, unlike
    // that of the S-1200 list.
    TnInstanciaListaPagamentos::Liberar();
    TnInstanciaListaFechamento::Liberar();
    for (int i = 0; i < kArquivos; ++i) {
      TnMoxeSocialEventoS1210Bind b;
      b.SetVersaoLeiaute(pl::TneSocialVersaoLeiaute::nvlS01_03)
          .SetConteudoXml(pagamentos[static_cast<std::size_t>(i)])
          .SetNomeArquivo("p" + std::to_string(i) + ".xml")
          .SetImportacaoAutomatizada(true);
      b.Executar();
    }
    for (int i = 0; i < kFechamentos; ++i) {
      TnMoxeSocialEventoS1299Bind b;
      b.SetVersaoLeiaute(pl::TneSocialVersaoLeiaute::nvlS01_03)
          .SetConteudoXml(fechamentos[static_cast<std::size_t>(i)])
          .SetNomeArquivo("f" + std::to_string(i) + ".xml")
          .SetImportacaoAutomatizada(true);
      b.Executar();
    }
    for (TnMoxImportacaoESocialPagamentos* r : nMoxSingletonListaPagamentos().GetValues())
      gravados += r->PersistirDados() ? 1 : 0;
    for (TnMoxImportacaoESocialFechamento* r : nMoxSingletonListaFechamento().GetValues())
      gravados += r->PersistirDados() ? 1 : 0;
    const auto t1 = std::chrono::steady_clock::now();
    tempo = std::chrono::duration<double>(t1 - t0).count();
    // One saved record per file is expected: 2 * 10000 + 120 = 20120 by default. A refused record,
    // or two files falling on one key, lowers the total and marks the run as an error.
    if (gravados != 2 * kArquivos + kFechamentos) state.SkipWithError("registros recusados");

    const auto t2 = std::chrono::steady_clock::now();
    // The values of each row follow the column order of the INSERT further down; moving one here
    // means moving its column there.
    std::vector<Linha> principais, dmdev, itens;
    for (int i = 0; i < kArquivos; ++i) {
      pl::TnXMLDocument d;
      d.LoadFromText(arquivos[static_cast<std::size_t>(i)]);
      // The rows below are made from constants and the index, not from the document, so this use
      // of the root keeps the parse from being optimised away.
      benchmark::DoNotOptimize(d.DocumentElement());
      const std::string cpf = Cpf(i);
      principais.push_back({1, 1, "ID", cpf, "12345678", "2024-03", 1, 7, pl::Variant::FromDate(45384.3)});
      dmdev.push_back({1, 1, cpf, "2024-03", "FOLHA1", 101, "ID"});
      // Two establishments by three items make six rows per file, 60,000 by default. The
      // establishment numbers end in 191 and 192, the lots are LOT1 and LOT2, the items R1 to R3.
      for (int e = 1; e <= 2; ++e)
        for (int r = 1; r <= 3; ++r)
          itens.push_back({1, 1, "ID", cpf, "2024-03", "FOLHA1", 1, "1234567800019" + std::to_string(e),
                           "LOT" + std::to_string(e), "M" + std::to_string(i), "R" + std::to_string(r), "T1", 1.0,
                           1500.5, 0});
    }
    std::vector<Linha> pagtos, deps, fechs;
    for (int i = 0; i < kArquivos; ++i) {
      pl::TnXMLDocument d;
      d.LoadFromText(pagamentos[static_cast<std::size_t>(i)]);
      benchmark::DoNotOptimize(d.DocumentElement());
      const std::string cpf = Cpf(i);
      // The two payments of a file differ only in the statement they settle, FOLHA1 or ADTO1.
      for (const char* dm : {"FOLHA1", "ADTO1"})
        pagtos.push_back({1, "ID", cpf, "12345678", dm, pl::Variant::FromDate(45356), 1, "1.2", "2024-03", 1, "2024-02",
                          2500.75, 0, pl::Variant::FromDate(45384.3), 12});
      for (const char* dep : {"22233344405", "33344455506"})
        deps.push_back({1, "ID", cpf, "2024-03", "12345678", pl::Variant::Null(), dep, pl::Variant::FromDate(42000),
                        "Bia"});
    }
    for (int i = 0; i < kFechamentos; ++i) {
      pl::TnXMLDocument d;
      d.LoadFromText(fechamentos[static_cast<std::size_t>(i)]);
      benchmark::DoNotOptimize(d.DocumentElement());
      fechs.push_back({1, Periodo(i), "ID", "87654321", 1, "S", "S"});  // beside the staged rows (key)
    }
    // Read before the yardstick's own inserts, so these result sets hold what the import staged
    // and no yardstick rows.
    for (const char* t : {"IMPXMLREMUNERACAO", "IMPXMLDMDEVTRAB", "IMPXMLINFOPERAPUR", "IMPXMLPAGAMENTOS",
                          "IMPXMLPAGAMENTOSDEP", "IMPXMLFECHAMENTO"}) {
      auto ds = pl::ExecutarSQL(std::string("SELECT * FROM ") + t + " WHERE CODIGOEMPRESA = 1");
      benchmark::DoNotOptimize(ds->RecordCount());
    }
    {
      // Commit is not called on tr, so leaving the block rolls the inserts back. That happens
      // before t3 is taken, and the rollback therefore counts in the yardstick's time.
      pl::TTransacao tr(pl::nDMConexao(), 1);
      pl::ExecutarSQLLote("INSERT INTO IMPXMLREMUNERACAO (CODIGOEMPRESA, INDAPURACAO, IDEVENTO, CPFTRAB, NRINSC, "
                          "PERAPUR, TPINSC, SEQIMPORTACAO, DTHORAPROCESSAMENTO) VALUES (" + Marcas(9) + ")",
                          principais);
      pl::ExecutarSQLLote("INSERT INTO IMPXMLDMDEVTRAB (CODIGOEMPRESA, INDAPURACAO, CPFTRAB, PERAPUR, IDEDMDEV, "
                          "CODCATEG, IDEVENTO) VALUES (" + Marcas(7) + ")",
                          dmdev);
      pl::ExecutarSQLLote("INSERT INTO IMPXMLINFOPERAPUR (CODIGOEMPRESA, INDAPURACAO, IDEVENTO, CPFTRAB, PERAPUR, "
                          "IDEDMDEV, TPINSC, NRINSC, CODLOTACAO, MATRICULA, CODRUBR, IDETABRUBR, QTDRUBR, VRRUBR, "
                          "INDAPURIR) VALUES (" + Marcas(15) + ")",
                          itens);
      pl::ExecutarSQLLote("INSERT INTO IMPXMLPAGAMENTOS (CODIGOEMPRESA, IDEVENTO, CPFTRAB, NRINSC, IDEDMDEV, DTPGTO, "
                          "INDRETIF, NRRECIBO, PERAPUR, TPPGTO, PERREF, VRLIQ, SEQIMPORTACAO, DTHORAPROCESSAMENTO, "
                          "VERSAOLEIAUTE) VALUES (" + Marcas(15) + ")",
                          pagtos);
      pl::ExecutarSQLLote("INSERT INTO IMPXMLPAGAMENTOSDEP (CODIGOEMPRESA, IDEVENTO, CPFTRAB, PERAPUR, NRINSC, DTLAUDO, "
                          "CPFDEP, DTNASCTO, NOME) VALUES (" + Marcas(9) + ")",
                          deps);
      pl::ExecutarSQLLote("INSERT INTO IMPXMLFECHAMENTO (CODIGOEMPRESA, PERAPUR, IDEVENTO, NRINSC, INDAPURACAO, "
                          "EVTREMUN, EVTPGTOS) VALUES (" + Marcas(7) + ")",
                          fechs);
    }  // undone: the yardstick leaves the staged rows as the run wrote them
    const auto t3 = std::chrono::steady_clock::now();
    regua = std::chrono::duration<double>(t3 - t2).count();
  }
  state.counters["importacao_s"] = tempo;
  state.counters["regua_s"] = regua;
  // Import time over yardstick time: 3 s against 2 s gives 1.5. A yardstick of zero reports 0
  // instead of dividing.
  state.counters["razao"] = regua > 0 ? tempo / regua : 0;
  // The list and the external variables belong to the process, not to the database, so they are
  // cleared before the next captured benchmark starts.
  TnInstanciaListaRemuneracao::Liberar();
  pl::LimparExternalVars();
}

// One iteration, because the import's rows stay in the tables: a second pass would persist the
// same keys over them.
BENCHMARK_CAPTURE(Remuneracoes, Firebird, pl::TTipoCon::FireBird)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Remuneracoes, PostgreSQL, pl::TTipoCon::PostgreSQL)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
