// Reading 10,000 S-2206 contract changes and 10,000 S-2205 registration
// changes (two dependants each, S-1.3) through their Binds and readers into
// their keyed lists, in batches of 500 staged through the lists (the records
// with a new row written together in one transaction, any other in one of its
// own, the files moved after). Yardstick in the same run: the same files read
// and loaded with the platform's XML layer, the same staging rows
// (IMPXMLHISTORICOCONTR, IMPXMLALTCADASTRAL, IMPXMLALTCADASTRALDEP) written
// with one statement per table prepared once, in one transaction, and the
// same files moved. Both times and their ratio are reported, on embedded
// Firebird and, when FOLHA_PG names a server, on PostgreSQL. The employer
// look-ups of a batch are memorised, as the folder reader has them. With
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
#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialHistoricoContr.h"
#include "staffdesk/esocialimport/engine/nMoxeSocialEventoBind.h"
#include "staffdesk/esocialimport/nonperiodic/nMoxImportacaoESocialAlteracaoCadastral.h"

namespace {

namespace fs = std::filesystem;
using namespace staffdesk;

using esbench::Cpf;
using esbench::Ler;
using esbench::Nome;

// Counts files per event kind: a run writes this many S-2206 files and as many S-2205 files.
const int kArquivos = esbench::Registros();

// The Id and the CPF vary with i, while the matricula is M1 throughout. The weekly hours of 44 are
// repeated as a literal in the yardstick's rows, so change both together.
std::string S2206(int i) {
  return "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtAltContratual/v_S_01_03_00\"><evtAltContratual "
         "Id=\"IDA" + std::to_string(i) +
         "\"><ideEvento><indRetif>1</indRetif><tpAmb>1</tpAmb><procEmi>1</procEmi><verProc>1.0</verProc></ideEvento>"
         "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador><ideVinculo><cpfTrab>" +
         Cpf(i) +
         "</cpfTrab><matricula>M1</matricula></ideVinculo><altContratual><dtAlteracao>2024-05-01</dtAlteracao>"
         "<vinculo><tpRegPrev>1</tpRegPrev><infoContrato><nmCargo>Analista</nmCargo><CBOCargo>252105</CBOCargo>"
         "<codCateg>101</codCateg><remuneracao><vrSalFx>3500</vrSalFx><undSalFixo>5</undSalFixo></remuneracao>"
         "<localTrabalho/><horContratual><qtdHrsSem>44</qtdHrsSem><tpJornada>2</tpJornada><tmpParc>0</tmpParc>"
         "<dscJorn>Seg a sex</dscJorn></horContratual></infoContrato></vinculo></altContratual></evtAltContratual>"
         "</eSocial>";
}

// Type and birth date are fixed, so the name is what tells the two dependants of a worker apart.
std::string Dep(const char* nome) {
  return std::string("<dependente><tpDep>03</tpDep><nmDep>") + nome +
         "</nmDep><dtNascto>2015-06-01</dtNascto><depIRRF>S</depIRRF><depSF>N</depSF></dependente>";
}

// Takes the same CPF as S2206 for the same i, but the Id prefix IDB keeps the event ids of the two
// kinds distinct. The two dependants here are what the check for 2 * kArquivos rows relies on.
std::string S2205(int i) {
  return "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtAltCadastral/v_S_01_03_00\"><evtAltCadastral "
         "Id=\"IDB" + std::to_string(i) +
         "\"><ideEvento><indRetif>1</indRetif><tpAmb>1</tpAmb><procEmi>1</procEmi><verProc>1.0</verProc></ideEvento>"
         "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador><ideTrabalhador><cpfTrab>" +
         Cpf(i) +
         "</cpfTrab></ideTrabalhador><alteracao><dtAlteracao>2024-05-01</dtAlteracao><dadosTrabalhador><nmTrab>"
         "Maria</nmTrab><sexo>F</sexo><racaCor>1</racaCor><grauInstr>07</grauInstr><paisNac>105</paisNac>" +
         Dep("Ana") + Dep("Bia") + "</dadosTrabalhador></alteracao></evtAltCadastral></eSocial>";
}

// Called before each timed half, because staging moves the files away and both halves must start
// from the same full folder.
void Preparar(const fs::path& pasta) {
  esbench::RecriarPasta(pasta);
  for (int i = 0; i < kArquivos; ++i) {
    std::ofstream(pasta / Nome("alt", i)) << S2206(i);
    std::ofstream(pasta / Nome("cad", i)) << S2205(i);
  }
}

void Cadastro(benchmark::State& state, pl::TTipoCon tipo) {
  auto banco = AbrirBancoBench(state, tipo);
  if (!banco) return;
  esbench::Empresa();
  const fs::path pasta = esbench::Pasta("bench-cadimp");
  double tempoLeitores = 0, tempoRegua = 0;
  for (auto _ : state) {
    // Pausing affects the framework's clock alone. The reported times come from the steady_clock
    // readings, which is why t0 is taken after the preparation.
    state.PauseTiming();
    Preparar(pasta);
    state.ResumeTiming();
    const auto t0 = std::chrono::steady_clock::now();
    // With 1200 files the batches are 0 to 499, 500 to 999 and 1000 to 1199; std::min cuts the
    // last one short.
    for (int ini = 0; ini < kArquivos; ini += 500) {
      // The lists outlive a batch unless released, so this makes each Persistir deal with what the
      // readers of its own batch added.
      TnInstanciaListaHistoricoContr::Liberar();
      TnInstanciaListaAlteracaoCadastral::Liberar();
      {
        // The employer look-ups of the batch memorised, as the folder reader has them.
        pl::TLeiturasMemorizadas leituras;
        for (int i = ini; i < std::min(kArquivos, ini + 500); ++i) {
          // The two kinds are read alternately, yet each reader fills its own list, so the order
          // between them does not matter to the staging below.
          esbench::LerComBind<TnMoxeSocialEventoS2206Bind>(pasta, Nome("alt", i), pl::TneSocialVersaoLeiaute::nvlS01_03);
          esbench::LerComBind<TnMoxeSocialEventoS2205Bind>(pasta, Nome("cad", i), pl::TneSocialVersaoLeiaute::nvlS01_03);
        }
      }
      // The memorising scope has closed by now: it spans the reading of the batch and not the
      // staging writes.
      nMoxSingletonListaHistoricoContr().Persistir();
      nMoxSingletonListaAlteracaoCadastral().Persistir();
    }
    // Releasing the last batch falls before t1, so it counts in the readers' time, just as the
    // yardstick frees its row vectors before t3.
    TnInstanciaListaHistoricoContr::Liberar();
    TnInstanciaListaAlteracaoCadastral::Liberar();
    const auto t1 = std::chrono::steady_clock::now();
    tempoLeitores = std::chrono::duration<double>(t1 - t0).count();
    state.PauseTiming();
    // Has to come before the deletes below, which empty the staging tables. The name separates the
    // dumps of the two databases.
    bench_demo::DespejarTabelas(tipo == pl::TTipoCon::FireBird ? "fb.tabelas" : "pg.tabelas");
    // With 10000 files this expects 10000 contract rows and 20000 dependant rows. A mismatch marks
    // the run as failed, but the yardstick still runs.
    if (pl::ExecutarSQL("SELECT COUNT(*) FROM IMPXMLHISTORICOCONTR")->Fields(0)->AsInteger() != kArquivos ||
        pl::ExecutarSQL("SELECT COUNT(*) FROM IMPXMLALTCADASTRALDEP")->Fields(0)->AsInteger() != 2 * kArquivos)
      state.SkipWithError("alterações não gravadas");
    // The yardstick writes rows for the same workers and dates, so the ones staged by the readers
    // are cleared first.
    for (const char* t : {"IMPXMLHISTORICOCONTR", "IMPXMLALTCADASTRAL", "IMPXMLALTCADASTRALDEP"})
      pl::ExecutarSQLDireto(std::string("DELETE FROM ") + t);
    Preparar(pasta);
    state.ResumeTiming();
    const auto t2 = std::chrono::steady_clock::now();
    {
      // One vector per table, filled completely before any SQL runs. The order of the values in a
      // row must follow the parameters of the matching INSERT below.
      std::vector<std::vector<pl::Variant>> historicos, cadastros, dependentes;
      for (int i = 0; i < kArquivos; ++i) {
        pl::TnXMLDocument a;
        a.LoadFromText(Ler(pasta / Nome("alt", i)));
        const pl::TnXMLNode alt = a.DocumentElement().ChildNode("evtAltContratual");
        const pl::TnXMLNode contrato = alt.Node("altContratual/vinculo/infoContrato");
        // For i = 0 the row is 1, the CPF, 2024-05-01, 44.0, IDA0, Analista, 252105, feeding :S,
        // :C, :D, :Q, :I, :N and :B. SEQ starts at 1, and the hours are a constant, not read from
        // the XML.
        historicos.push_back({i + 1, alt.Value("ideVinculo/cpfTrab"),
                              pl::GetDateFromXML(pl::Variant(alt.Value("altContratual/dtAlteracao"))), 44.0,
                              alt.Attribute("Id"), contrato.Value("nmCargo"), contrato.Value("CBOCargo")});
        pl::TnXMLDocument c;
        c.LoadFromText(Ler(pasta / Nome("cad", i)));
        const pl::TnXMLNode cad = c.DocumentElement().ChildNode("evtAltCadastral");
        // CPF and change date are kept in variables because the dependants' rows repeat them,
        // tying each dependant to its registration change.
        const std::string cpf = cad.Value("ideTrabalhador/cpfTrab");
        const pl::Variant data = pl::GetDateFromXML(pl::Variant(cad.Value("alteracao/dtAlteracao")));
        const pl::TnXMLNode dados = cad.Node("alteracao/dadosTrabalhador");
        cadastros.push_back({cpf, data, dados.Value("nmTrab"), dados.Value("sexo")});
        // Adds two rows per file, one for Ana and one for Bia.
        for (const pl::TnXMLNode& d : dados.ChildNodes("dependente"))
          dependentes.push_back({cpf, data, d.Value("tpDep"), d.Value("nmDep"),
                                 pl::GetDateFromXML(pl::Variant(d.Value("dtNascto")))});
      }
      // Opened after the parsing, so the transaction spans just the three inserts, which are
      // committed together.
      pl::TTransacao t(pl::nDMConexao(), 1);
      pl::ExecutarSQLLote("INSERT INTO IMPXMLHISTORICOCONTR (CODIGOEMPRESA, SEQ, CPFTRAB, DTALTERACAO, QTDHRSSEM, "
                          "IDEVENTO, NMCARGO, CODCBO) VALUES (1, :S, :C, :D, :Q, :I, :N, :B)",
                          historicos);
      // Registration changes go in ahead of the dependants that carry their CPF and date.
      pl::ExecutarSQLLote("INSERT INTO IMPXMLALTCADASTRAL (CODIGOEMPRESA, CPFTRAB, DTALTERACAO, NMTRAB, SEXO) "
                          "VALUES (1, :C, :D, :N, :S)",
                          cadastros);
      pl::ExecutarSQLLote("INSERT INTO IMPXMLALTCADASTRALDEP (CODIGOEMPRESA, CPFTRAB, DTALTERACAO, TPDEP, NMDEP, "
                          "DTNASCTO) VALUES (1, :C, :D, :T, :N, :B)",
                          dependentes);
      t.Commit();
      // Moved after the commit, in the same order as on the readers' side, and inside the measured
      // time. The prefixes must match the names Preparar writes.
      esbench::MoverImportados(pasta, kArquivos, {"alt", "cad"});
    }
    const auto t3 = std::chrono::steady_clock::now();
    tempoRegua = std::chrono::duration<double>(t3 - t2).count();
  }
  // Reports the times of the last iteration, since both variables are overwritten on each pass.
  esbench::InformarTempos(state, "leitores_s", tempoLeitores, tempoRegua);
  esbench::RemoverPasta(pasta);
}

// A single iteration covers the whole set of files, batches included. The framework's own time
// mixes both halves, so compare the reported counters instead.
BENCHMARK_CAPTURE(Cadastro, Firebird, pl::TTipoCon::FireBird)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Cadastro, PostgreSQL, pl::TTipoCon::PostgreSQL)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
