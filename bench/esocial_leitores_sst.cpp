// Reading 10,000 S-2220 health certificates (two complementary exams each)
// and 10,000 S-2210 work-accident reports (S-1.3) through their Binds and
// readers into their keyed lists, in batches of 500 staged through the lists
// (the records with a new row written together in one transaction, any other
// in one of its own, the files moved after). Yardstick in the same run: the
// same files read and loaded with the platform's XML layer, the same rows of
// IMPXMLEXAMES, IMPXMLEXAMESCOMPLEMENTARES and IMPXMLCAT written with one
// statement per table prepared once, in one transaction, and the same files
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
#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/LeiturasMemorizadas.h"
#include "platform/files/XmlDocument.h"
#include "staffdesk/esocialimport/engine/nMoxeSocialEventoBind.h"
#include "staffdesk/esocialimport/nonperiodic/nMoxImportacaoESocialCat.h"
#include "staffdesk/esocialimport/nonperiodic/nMoxImportacaoESocialExames.h"

namespace {

namespace fs = std::filesystem;
using namespace staffdesk;

using esbench::Cpf;
using esbench::Ler;
using esbench::Nome;

// Count of each kind: index i gives one S-2220 file and one S-2210 file, so a value of 10,000 puts
// 20,000 files in the folder.
const int kArquivos = esbench::Registros();

// Only the event Id and the CPF change with i; dates, doctor and exams are the same in each file.
// The two exame elements are what the later check of 2 * kArquivos complementary rows rests on, so
// adding or removing one here means changing that check too.
std::string S2220(int i) {
  return "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtMonit/v_S_01_03_00\"><evtMonit Id=\"IDM" +
         std::to_string(i) +
         "\"><ideEvento><indRetif>1</indRetif><tpAmb>1</tpAmb><procEmi>1</procEmi><verProc>1.0</verProc></ideEvento>"
         "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador><ideVinculo><cpfTrab>" +
         Cpf(i) +
         "</cpfTrab><matricula>M1</matricula></ideVinculo><exMedOcup><tpExameOcup>1</tpExameOcup><aso><dtAso>"
         "2024-03-05</dtAso><resAso>1</resAso><exame><dtExm>2024-03-01</dtExm><procRealizado>0295</procRealizado>"
         "</exame><exame><dtExm>2024-03-02</dtExm><procRealizado>0296</procRealizado></exame><medico><nmMed>Ana"
         "</nmMed><nrCRM>1</nrCRM><ufCRM>SP</ufCRM></medico></aso></exMedOcup></evtMonit></eSocial>";
}

// As in S2220, only the Id and the CPF vary. The yardstick takes dtAcid, tpCat, codCID and
// codAgntCausador from this text by path, so moving one of those elements means changing its path
// there as well.
std::string S2210(int i) {
  return "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtCAT/v_S_01_03_00\"><evtCAT Id=\"IDC" +
         std::to_string(i) +
         "\"><ideEvento><indRetif>1</indRetif><tpAmb>1</tpAmb><procEmi>1</procEmi><verProc>1.0</verProc></ideEvento>"
         "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador><ideVinculo><cpfTrab>" +
         Cpf(i) +
         "</cpfTrab><matricula>M1</matricula></ideVinculo><cat><dtAcid>2024-02-10</dtAcid><tpAcid>1</tpAcid>"
         "<hrAcid>0830</hrAcid><tpCat>1</tpCat><indCatObito>N</indCatObito><indComunPolicia>N</indComunPolicia>"
         "<codSitGeradora>200004300</codSitGeradora><iniciatCAT>1</iniciatCAT><localAcidente><tpLocal>1</tpLocal>"
         "<dscLograd>R</dscLograd><nrLograd>1</nrLograd><codMunic>3550308</codMunic><uf>SP</uf></localAcidente>"
         "<parteAtingida><codParteAting>753030000</codParteAting><lateralidade>2</lateralidade></parteAtingida>"
         "<agenteCausador><codAgntCausador>302010300</codAgntCausador></agenteCausador><atestado><dtAtendimento>"
         "2024-02-10</dtAtendimento><hrAtendimento>0930</hrAtendimento><indInternacao>N</indInternacao><durTrat>15"
         "</durTrat><indAfast>S</indAfast><dscLesao>706050000</dscLesao><codCID>S52</codCID><emitente><nmEmit>Davi"
         "</nmEmit><ideOC>1</ideOC><nrOC>4321</nrOC></emitente></atestado></cat></evtCAT></eSocial>";
}

// Starts from a recreated folder because both timed sides move the files away. It is called once
// for each side, with the framework's timer paused.
void Preparar(const fs::path& pasta) {
  esbench::RecriarPasta(pasta);
  for (int i = 0; i < kArquivos; ++i) {
    std::ofstream(pasta / Nome("exa", i)) << S2220(i);
    std::ofstream(pasta / Nome("cat", i)) << S2210(i);
  }
}

void Sst(benchmark::State& state, pl::TTipoCon tipo) {
  auto banco = AbrirBancoBench(state, tipo);
  if (!banco) return;
  esbench::Empresa();
  const fs::path pasta = esbench::Pasta("bench-sstimp");
  // Kept outside the loop because they are reported after it. Each pass overwrites them, which
  // fits the single iteration the benchmarks are registered with.
  double tempoLeitores = 0, tempoRegua = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Preparar(pasta);
    state.ResumeTiming();
    const auto t0 = std::chrono::steady_clock::now();
    // With 10,000 files this makes 20 batches. The std::min below trims the last one: 1,200 files
    // would be read as 0-499, 500-999 and 1000-1199.
    for (int ini = 0; ini < kArquivos; ini += 500) {
      // The lists are shared instances, reached again below through the nMoxSingleton calls, so
      // the ones of the previous batch are let go before the next batch is read.
      TnInstanciaListaExames::Liberar();
      TnInstanciaListaCat::Liberar();
      {
        // The employer look-ups of the batch memorised, as the folder reader has them.
        pl::TLeiturasMemorizadas leituras;
        // Exam and accident files alternate, so one batch fills both lists with up to 500 records
        // each.
        for (int i = ini; i < std::min(kArquivos, ini + 500); ++i) {
          esbench::LerComBind<TnMoxeSocialEventoS2220NPBind>(pasta, Nome("exa", i), pl::TneSocialVersaoLeiaute::nvlS01_03);
          esbench::LerComBind<TnMoxeSocialEventoS2210NPBind>(pasta, Nome("cat", i), pl::TneSocialVersaoLeiaute::nvlS01_03);
        }
      }
      // Called after the block that holds leituras has closed, so the memorised look-ups cover the
      // reading of the batch and not its writing. Each list is persisted by its own call, exams
      // first.
      nMoxSingletonListaExames().Persistir();
      nMoxSingletonListaCat().Persistir();
    }
    // Frees the lists of the last batch before t1 is taken, so their release is counted like that
    // of the earlier batches.
    TnInstanciaListaExames::Liberar();
    TnInstanciaListaCat::Liberar();
    const auto t1 = std::chrono::steady_clock::now();
    tempoLeitores = std::chrono::duration<double>(t1 - t0).count();
    state.PauseTiming();
    // Has to come before the DELETEs below, while the tables still hold the rows of the measured
    // side. The two names keep the Firebird and PostgreSQL dumps apart.
    bench_demo::DespejarTabelas(tipo == pl::TTipoCon::FireBird ? "fb.tabelas" : "pg.tabelas");
    // Guards against timing a run that did not write: one accident row per S-2210 and two
    // complementary rows per S-2220, so 10,000 and 20,000 for the usual count.
    if (pl::ExecutarSQL("SELECT COUNT(*) FROM IMPXMLCAT")->Fields(0)->AsInteger() != kArquivos ||
        pl::ExecutarSQL("SELECT COUNT(*) FROM IMPXMLEXAMESCOMPLEMENTARES")->Fields(0)->AsInteger() != 2 * kArquivos)
      state.SkipWithError("exames ou CATs não gravados");
    // The yardstick inserts rows for the same workers and dates, so those of the measured side are
    // taken out first.
    for (const char* t : {"IMPXMLEXAMES", "IMPXMLEXAMESCOMPLEMENTARES", "IMPXMLCAT"})
      pl::ExecutarSQLDireto(std::string("DELETE FROM ") + t);
    // The measured side has moved its files, and the yardstick needs them back in place both to
    // read and to move.
    Preparar(pasta);
    state.ResumeTiming();
    const auto t2 = std::chrono::steady_clock::now();
    {
      // Rows of the whole run are gathered here before anything is written, which lets each table
      // be filled by a single call. The measured side instead writes after every 500 indexes.
      std::vector<std::vector<pl::Variant>> exames, complementares, cats;
      for (int i = 0; i < kArquivos; ++i) {
        pl::TnXMLDocument a;
        a.LoadFromText(Ler(pasta / Nome("exa", i)));
        const pl::TnXMLNode evt = a.DocumentElement().ChildNode("evtMonit");
        const std::string cpf = evt.Value("ideVinculo/cpfTrab");
        const pl::TnXMLNode aso = evt.Node("exMedOcup/aso");
        const pl::Variant dtAso = pl::GetDateFromXML(pl::Variant(aso.Value("dtAso")));
        // Values follow the order of the placeholders :C, :M, :T, :D, :N of the INSERT below; the
        // company is the literal 1 in its text. The exam type is written as 1, the value S2220
        // puts in tpExameOcup, and is not read from the file.
        exames.push_back({cpf, evt.Value("ideVinculo/matricula"), 1, dtAso, aso.Value("medico/nmMed")});
        // One row per exame element, repeating the CPF, type and dtAso of its certificate, so each
        // file adds two rows here against one in exames.
        for (const pl::TnXMLNode& e : aso.ChildNodes("exame"))
          complementares.push_back({cpf, 1, dtAso, pl::GetDateFromXML(pl::Variant(e.Value("dtExm"))),
                                    e.GetInteger("procRealizado")});
        pl::TnXMLDocument c;
        c.LoadFromText(Ler(pasta / Nome("cat", i)));
        const pl::TnXMLNode cat = c.DocumentElement().Node("evtCAT");
        // Same order as :C, :D, :T, :I, :A of the IMPXMLCAT statement.
        cats.push_back({cat.Value("ideVinculo/cpfTrab"), pl::GetDateFromXML(pl::Variant(cat.Value("cat/dtAcid"))),
                        cat.Node("cat").GetInteger("tpCat"), cat.Value("cat/atestado/codCID"),
                        cat.Node("cat/agenteCausador").GetInteger("codAgntCausador")});
      }
      // Opened only after the files are parsed, so the transaction spans just the three batch
      // inserts and not the reading.
      pl::TTransacao t(pl::nDMConexao(), 1);
      pl::ExecutarSQLLote("INSERT INTO IMPXMLEXAMES (CODIGOEMPRESA, CPFTRAB, MATRICULA, TPEXAMEOCUP, DTASO, NMMED) "
                          "VALUES (1, :C, :M, :T, :D, :N)",
                          exames);
      pl::ExecutarSQLLote("INSERT INTO IMPXMLEXAMESCOMPLEMENTARES (CODIGOEMPRESA, CPFTRAB, TPEXAMEOCUP, DTASO, "
                          "DTEXM, PROCREALIZADO) VALUES (1, :C, :T, :D, :E, :P)",
                          complementares);
      pl::ExecutarSQLLote("INSERT INTO IMPXMLCAT (CODIGOEMPRESA, CPFTRAB, DTACID, TPCAT, CODCID, CODAGNTCAUSADOR) "
                          "VALUES (1, :C, :D, :T, :I, :A)",
                          cats);
      // Needed before t leaves its scope, and placed before the move so that files go to their new
      // place only once their rows are committed.
      t.Commit();
      // Part of the timed interval, since the measured side moves its files too.
      esbench::MoverImportados(pasta, kArquivos, {"exa", "cat"});
    }
    const auto t3 = std::chrono::steady_clock::now();
    tempoRegua = std::chrono::duration<double>(t3 - t2).count();
  }
  // Called after the loop with the seconds of both sides; the ratio compares them, not the
  // framework's own time.
  esbench::InformarTempos(state, "leitores_s", tempoLeitores, tempoRegua);
  esbench::RemoverPasta(pasta);
}

// One iteration is enough because a pass already covers the full set of files, and the two times
// hold a single pass.
BENCHMARK_CAPTURE(Sst, Firebird, pl::TTipoCon::FireBird)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Sst, PostgreSQL, pl::TTipoCon::PostgreSQL)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
