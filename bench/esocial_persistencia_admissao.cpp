// Persisting 10,000 read admissions (one dependant each) as pre-admissions
// through the admission record, in one batch (one transaction, a save point
// per admission), as the screens persist the selected ones. Yardstick in
// the same run: the person, contract and look-up rows the writers read with
// one SELECT per table, and the same pre-admission, dependant, admission-data,
// XML and portability rows written with statements prepared once in one
// transaction. Both times and their ratio are reported, on embedded Firebird
// and, when FOLHA_PG names a server, on PostgreSQL.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/BancoBench.h"
#include "bench/DespejoTabelas.h"
#include "bench/ImportacaoeSocialBench.h"
#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialAdmissao.h"
#include "staffdesk/esocialimport/engine/nMoxSingletonDownloadArquivosXMLImportacao.h"

namespace {

using namespace staffdesk;
using Linhas = std::vector<std::vector<pl::Variant>>;

// Read once when the program starts, so the admissions built, the yardstick rows and the final row
// count all work from the same number.
const int kRegistros = esbench::Registros();

// The base keeps the text at 11 digits: record 1 gives "20000000001". The LL suffix matters
// because the sum does not fit a 32-bit int.
std::string CpfDe(int i) { return std::to_string(20000000000LL + i); }

// Inserts the master rows that the built admissions point to: category 101 finds contract type 1,
// and municipality code 3509502 finds CODIGOMUNIC 40. Limpar leaves these rows alone, so one call
// before the loop is enough.
void Preparar() {
  for (const char* sql :
       {"INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa')",
        "INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, TIPOAMBIENTE, OPCAOTIPOVINCULO) VALUES (1, DATE "
        "'2020-01-01', 2, 1)",
        "INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, DESCRTIPOCONTR, VINCULO, CATEGESOCIAL, CATEGORIA) VALUES (1, "
        "'Empregado', 1, 101, 1)",
        "INSERT INTO MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC, CODIGORAIS) VALUES ('SP', 40, 'Campinas', "
        "'3509502')"})
    pl::ExecutarSQLDireto(sql);
}

// Empties the six tables that the yardstick inserts into. It has to run between the two halves,
// because both write the same admissions for company 1, and the yardstick numbers its contracts
// from 1 again.
void Limpar() {
  esbench::ExecutarEmTransacao({"DELETE FROM FUNCCONTRATOPRE", "DELETE FROM DEPENDENTERASCUNHO",
                                "DELETE FROM ADMISSAODADOSOBRIG", "DELETE FROM ADMISSAODADOSNAOOBRIG",
                                "DELETE FROM ADMISSAODADOSXML", "DELETE FROM ESOCIALPORTABILIDADE"});
}

// Builds the admissions in memory only, without touching the database. The returned vector owns
// them, so it must outlive any raw pointer taken from it.
std::vector<std::unique_ptr<TnMoxImportacaoESocialAdmissao>> Admissoes() {
  std::vector<std::unique_ptr<TnMoxImportacaoESocialAdmissao>> r;
  for (int i = 1; i <= kRegistros; ++i) {
    auto a = std::make_unique<TnMoxImportacaoESocialAdmissao>();
    a->IdESocial = "ID" + std::to_string(i);
    a->ReciboESocial = "1.1." + std::to_string(i);
    a->NomeArquivo = a->IdESocial + ".xml";
    a->Evento = "S-2200";
    a->CPFFuncionario = CpfDe(i);
    a->NomeFuncionario = "Pessoa " + std::to_string(i);
    a->DataAdmissao = pl::EncodeDate(2024, 4, 1);
    a->CategoriaESocial = 101;
    a->RacaCor = 1;
    a->Nacionalidade = 105;
    // Held here as a number, while MUNICIPIO.CODIGORAIS stores the same code as the text
    // '3509502'; the two must be changed together.
    a->CodigoRaisMunicipio = 3509502;
    auto d = std::make_unique<TDependente>();
    d->TipoDependente = 3;
    d->NomeDependente = "Filho";
    d->DataNascimentoDependente = pl::EncodeDate(2015, 1, 1);
    // Ownership of the dependant moves to the admission, and d is empty afterwards.
    a->Dependente.push_back(std::move(d));
    r.push_back(std::move(a));
  }
  return r;
}

void PersistenciaAdmissao(benchmark::State& state, pl::TTipoCon tipo) {
  auto banco = AbrirBancoBench(state, tipo);
  // Without a database the function returns before Preparar, so nothing is written and no counters
  // are set.
  if (!banco) return;
  Preparar();
  pl::SetarValorExternalVar("gCodigoEmpresa", "1");
  double tempoRecord = 0, tempoRegua = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // Built with the benchmark clock paused and before t0, so neither the reported time nor
    // registro_s includes creating the objects.
    auto admissoes = Admissoes();
    state.ResumeTiming();
    const auto t0 = std::chrono::steady_clock::now();
    int falhas = 0;
    {
      // As the review and persistence screens do: one batch for the
      // admissions selected, each under a save point of its own.
      std::vector<TnMoxImportacaoESocialAdmissao*> lista;
      // The list only borrows the admissions; admissoes keeps them alive until the end of the
      // iteration, well after the batch is gone.
      for (auto& a : admissoes) lista.push_back(a.get());
      // The batch is created over the whole list before the first PersistirDados and closed by
      // Concluir after the last. The enclosing block also destroys it before t1, so its tear-down
      // counts in the measured time.
      TnMoxLoteAdmissoes lote(lista);
      for (auto* a : lista)
        if (!a->PersistirDados()) ++falhas;
      // Reached even when some admissions failed; falhas is only judged once t1 has been taken.
      lote.Concluir();
    }
    const auto t1 = std::chrono::steady_clock::now();
    tempoRecord = std::chrono::duration<double>(t1 - t0).count();
    state.PauseTiming();
    // A fast run that wrote too little must not pass as a result, so both the failures and the
    // stored rows are checked, at one ADMISSAODADOSXML row per admission. SkipWithError does not
    // leave the function: the rest of this pass still runs.
    if (falhas > 0 || pl::ExecutarSQL("SELECT COUNT(*) FROM ADMISSAODADOSXML")->Fields(0)->AsInteger() != kRegistros)
      state.SkipWithError("admissões não gravadas");
    // Has to come before Limpar, which deletes the rows to be dumped.
    bench_demo::DespejarTabelas(tipo == pl::TTipoCon::FireBird ? "fb.tela" : "pg.tela");
    Limpar();
    state.ResumeTiming();
    const auto t2 = std::chrono::steady_clock::now();
    {
      auto pessoas = pl::ExecutarSQL("SELECT CPFFUNC, NOMEFUNC, DATANASC, CODIGOFUNCPESSOA FROM FUNCPESSOA");
      auto proximo = pl::ExecutarSQL("SELECT MAX(CODIGOFUNCCONTR) FROM FUNCCONTRATOPRE WHERE CODIGOEMPRESA = 1");
      auto tipos = pl::ExecutarSQL("SELECT CODIGOTIPOCONTR, CATEGORIA FROM TIPOCONTRATO WHERE CATEGESOCIAL = 101");
      auto munic = pl::ExecutarSQL("SELECT CODIGOMUNIC FROM MUNICIPIO WHERE CODIGORAIS = '3509502'");
      auto cfg = pl::ExecutarSQL("SELECT OPCAOTIPOVINCULO FROM ESOCIALCFG WHERE CODIGOEMPRESA = 1");
      // Using the record counts keeps the five reads from looking unused to the optimiser.
      benchmark::DoNotOptimize(pessoas->RecordCount() + proximo->RecordCount() + tipos->RecordCount() +
                               munic->RecordCount() + cfg->RecordCount());
      Linhas pre, deps, obrig, naoObrig, xml, port;
      const pl::Variant adm = pl::Variant::FromDate(pl::EncodeDate(2024, 4, 1));
      const pl::Variant agora = pl::Variant::FromDate(pl::Now());
      for (int i = 1; i <= kRegistros; ++i) {
        const std::string cpf = pl::FormatarInscrFederal(0, CpfDe(i));
        // The values carry no names, so they must follow the order of the parameters in the
        // INSERT. Record 1 gives 1, "Pessoa 1", "20000000001", the admission date, "1" and the
        // current time for :C, :N, :F, :A, :M and :H. The CPF is plain digits here, while the
        // dependant, XML and portability rows take the formatted one.
        pre.push_back({i, "Pessoa " + std::to_string(i), CpfDe(i), adm, std::to_string(i), agora});
        deps.push_back({i, cpf, adm});
        obrig.push_back({i, adm});
        naoObrig.push_back({i, agora});
        xml.push_back({"ID" + std::to_string(i), "1.1." + std::to_string(i), cpf, adm, agora});
        port.push_back({cpf, adm, "Pessoa " + std::to_string(i), std::to_string(i), "1.1." + std::to_string(i)});
      }
      // Opened only after all the rows are built; the six batches below share it and become
      // permanent together at Commit.
      pl::TTransacao t(pl::nDMConexao(), 1);
      pl::ExecutarSQLLote("INSERT INTO FUNCCONTRATOPRE (CODIGOEMPRESA, CODIGOFUNCCONTR, NOMEFUNC, CPFFUNC, DATAADM, "
                          "CODIGOTIPOCONTR, MATRICULAESOCIAL, CATEGORIA, CATEGESOCIAL, CODIGOSIND, CODIGOCARGO, "
                          "TIPOSALARIO, VALORSAL, DATAHORALCTO, CODIGOSIT, ORIGEMADMISSAO) VALUES (1, :C, :N, :F, :A, "
                          "1, :M, '1', 101, 0, 0, 1, 0, :H, 1, 0)",
                          pre);
      pl::ExecutarSQLLote("INSERT INTO DEPENDENTERASCUNHO (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQDEPENDENTE, CPFFUNC, "
                          "DATAADM, NOMEDEPEND, PARENTESCO, SEXO, ESTADOCIVIL, GRAUINSTR, FORMACONTROLEIR, "
                          "NACIONALIDADE, EHDEPENDENTEIR, INCAPAZTRABALHAR) VALUES (1, :C, 1, :F, :A, 'Filho', '01', "
                          "0, 1, '1', '1', '10', '0', 0)",
                          deps);
      pl::ExecutarSQLLote("INSERT INTO ADMISSAODADOSOBRIG (CODIGOEMPRESA, CODIGOFUNCCONTR, RACACOR, NACIONALIDADE, "
                          "CODIGOMUNIC, CODIGOTIPOLOGRAD, TIPOVINCULO, UTILIZACARTEIRADIGITAL, DATAOPCAOFGTS, "
                          "DATAINPERAQUIS, BRPDHPPP, CODIGOESTAB) VALUES (1, :C, 2, 10, 40, 99, 15, 1, :A, :A, 3, 1)",
                          obrig);
      pl::ExecutarSQLLote("INSERT INTO ADMISSAODADOSNAOOBRIG (CODIGOEMPRESA, CODIGOFUNCCONTR, TPINSCR, "
                          "NATUREZAESTAGIO, DATAHORALCTO) VALUES (1, :C, 1, 1, :H)",
                          naoObrig);
      pl::ExecutarSQLLote("INSERT INTO ADMISSAODADOSXML (CODIGOEMPRESA, IDESOCIAL, RECIBOESOCIAL, CPFFUNC, DATAADM, "
                          "DATAENVIOHORAENVIO, CODIGOESOCIALTRANSACAO) VALUES (1, :I, :R, :F, :A, :H, 0)",
                          xml);
      pl::ExecutarSQLLote("INSERT INTO ESOCIALPORTABILIDADE (CODIGOEMPRESA, CPF, DATAADM, NOME, CATEGESOCIAL, "
                          "MATRICULAESOCIAL, VERSAOLEIAUTEESOCIAL, RECIBO) VALUES (1, :F, :A, :N, 101, :M, 7, :R)",
                          port);
      // Committed before t3, so the yardstick pays for its commit just as the record's time
      // includes Concluir.
      t.Commit();
    }
    const auto t3 = std::chrono::steady_clock::now();
    tempoRegua = std::chrono::duration<double>(t3 - t2).count();
    state.PauseTiming();
    Limpar();
    // Released while the clock is paused and banco is still open, so the singleton's state does
    // not carry over into the next benchmark.
    LiberarSingletonDownloadArquivosXMLImportacao();
    state.ResumeTiming();
  }
  state.counters["registro_s"] = tempoRecord;
  state.counters["regua_s"] = tempoRegua;
  // Above 1 the record is slower than the yardstick: 3 s against 1.5 s gives 2. A yardstick time
  // of zero reports 0 instead of dividing by it.
  state.counters["razao"] = tempoRegua > 0 ? tempoRecord / tempoRegua : 0;
}

// The times are assigned, not summed, so the counters describe the last pass; with one iteration
// that is the whole run.
BENCHMARK_CAPTURE(PersistenciaAdmissao, Firebird, pl::TTipoCon::FireBird)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PersistenciaAdmissao, PostgreSQL, pl::TTipoCon::PostgreSQL)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

// Kept outside the unnamed namespace because it defines main, which must be a global function.
BENCHMARK_MAIN();
