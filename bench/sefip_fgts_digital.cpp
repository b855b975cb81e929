// The FGTS Digital checks per employee of the SEFIP screen for a competence
// of 10,000 contracts with FGTS owed, S-1200, S-2299 and S-5003 rows: the
// screen's FGTS Digital run of March 2024 (the generator replaced by one that
// does nothing, so the run is the clearing, the netting and the checks)
// against a yardstick reading the same debit, S-1200, S-2299 and S-5003 rows
// with one SELECT per table and comparing them in memory. Embedded Firebird
// and, when FOLHA_PG names a server, PostgreSQL; the ratio is printed.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "bench/TelaBench.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ui/MessageTree.h"
#include "wagebase/fgts-sefip/nmoxOSefip.h"

using namespace pl;

namespace {

// FOLHA_BENCH_CONTRATOS changes the count (10,000 by default).
const int kContratos = std::getenv("FOLHA_BENCH_CONTRATOS") ? std::atoi(std::getenv("FOLHA_BENCH_CONTRATOS")) : 10000;

// Only the generating entry point is replaced; the rest of TmoxOSefip is inherited. The parameter
// list has to match the base one exactly: with `override`, a changed base signature stops the
// build instead of leaving the real generator in the timed run.
class TSefipNada : public TmoxOSefip {
 public:
  void GenSefip(std::string_view, std::string_view, int, std::string_view, std::string_view, std::string_view, int,
                int, int, int, int, int, int, bool, TDateTime, TDateTime, TDateTime, TDateTime, int, bool, int, int,
                TnFraProgresso*, TnrwReport*, int, std::string_view, int, int, int, TControleBaixasAutomaticas*, int,
                TDateTime, TDateTime, int, bool) override {}
};
// Factory handed to SetFabricaSefip by Tela; each call returns a new object that the caller owns.
std::unique_ptr<TmoxOSefip> NovoNada() { return std::make_unique<TSefipNada>(); }

// Collects the rows of every table in memory in one pass over the contracts, then inserts them
// table by table in one transaction. Contract c sends its event as transaction c and gets the
// return as transaction 100000 + c, so the two number ranges stay apart for up to 100,000
// contracts.
void Preencher() {
  ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Comércio Um')");
  ExecutarSQLDireto("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, CODIGONATURJURID) VALUES (1, 1, 'M', '206-2')");
  for (const char* i : {"1000", "115", "150", "155"})
    ExecutarSQLDireto(std::string("INSERT INTO IMPOSTO (CODIGOIMPOSTO, VARIACAOIMPOSTO, CODIGOGRUPOIMPOSTO, NUMERODIAS) "
                                  "VALUES (") + i + ", 71, '4.01', 20)");
  std::vector<std::vector<Variant>> pessoas, contratos, devidos, trans, s1200, s2299, r5003, info, base;
  // The same date goes into DATALCTOCTR, COMPET and PERAPUR, so all the rows fall in the March
  // 2024 that both the screen and the yardstick ask for.
  const Variant marco = Variant::FromDate(EncodeDate(2024, 3, 1));
  for (int c = 1; c <= kContratos; ++c) {
    // Gives a distinct text of eleven digits per person, for example 10000000007 for c = 7. The LL
    // is needed because the sum doesn't fit in 32 bits.
    const std::string cpf = std::to_string(10000000000LL + c);
    pessoas.push_back({c, "FUNC " + std::to_string(c), cpf});
    // The pair of "M" + c and 101 is written again in the S-5003 worker row below; it is the way
    // back from a return to its contract.
    contratos.push_back({1, c, c, 1, Variant::FromDate(EncodeDate(2020, 1, 1)), "M" + std::to_string(c), 101});
    devidos.push_back({1, c, marco, 1, 1, 1, 80.0, 90});
    // every tenth contract terminated with an S-2299; the others with an S-1200
    const bool demitido = c % 10 == 0;
    // With c = 20 the event is an S-2299 and with c = 21 an S-1200, so each contract has exactly
    // one of the two and neither side counts a missing event.
    trans.push_back({1, c, demitido ? "S-2299" : "S-1200", 8});
    if (demitido)
      s2299.push_back({1, c, c, 0});
    else
      s1200.push_back({1, c, marco, cpf});
    const int t = 100000 + c;
    trans.push_back({1, t, "S-5003", 8});
    r5003.push_back({1, t, demitido ? "S-2299" : "S-1200", marco});
    info.push_back({1, t, demitido ? "S-2299" : "S-1200", 1, 1, "M" + std::to_string(c), 101});
    // Contracts divisible by 7 get a deposit one cent above the 80.00 owed. Of 10,000 contracts
    // that is 1,428, the number of differences Yardstick should count.
    base.push_back({1, t, 1, 1, 1, demitido ? "S-2299" : "S-1200", c % 7 == 0 ? 80.01 : 80.0});
  }
  // Opened after the rows are built, so it spans only the inserts. Persons go in before contracts,
  // contracts before debts, and transactions before their event rows, an order to keep if the
  // tables refer to each other.
  TTransacao tr;
  ExecutarSQLLote("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (:A, :B, :C)", pessoas);
  ExecutarSQLLote("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
                  "MATRICULAESOCIAL, CATEGESOCIAL) VALUES (:A, :B, :C, :D, :E, :F, :G)",
                  contratos);
  ExecutarSQLLote("INSERT INTO DEBITOFGTSFUNC (CODIGOEMPRESA, CODIGOFUNCCONTR, DATALCTOCTR, TIPOFGTS, SEQ, CODIGOESTAB, "
                  "VALORDEVIDO, CHAVEDEBITOFGTS) VALUES (:A, :B, :C, :D, :E, :F, :G, :H)",
                  devidos);
  ExecutarSQLLote("INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS) VALUES "
                  "(:A, :B, :C, :D)",
                  trans);
  ExecutarSQLLote("INSERT INTO ESOCIALDADOSS1200 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, CPFFUNC) VALUES "
                  "(:A, :B, :C, :D)",
                  s1200);
  ExecutarSQLLote("INSERT INTO ESOCIALDADOSS2299 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR, "
                  "COMPLEMENTAR) VALUES (:A, :B, :C, :D)",
                  s2299);
  ExecutarSQLLote("INSERT INTO ESOCIALEVENTORETORNO5003 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, PERAPUR) "
                  "VALUES (:A, :B, :C, :D)",
                  r5003);
  ExecutarSQLLote("INSERT INTO ESOCIALRET5003INFOTRABFGTS (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQEVENTO, "
                  "SEQESTABLOT, MATRICULA, CODCATEG) VALUES (:A, :B, :C, :D, :E, :F, :G)",
                  info);
  // SEQINFOTRABFGTS refers to SEQEVENTO of the worker row inserted just before; both are 1 here,
  // and the yardstick joins on them.
  ExecutarSQLLote("INSERT INTO ESOCIALRET5003BASEPERAPUR (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, SEQESTABLOT, "
                  "SEQINFOTRABFGTS, SEQEVENTO, EVENTO, DPSFGTS) VALUES (:A, :B, :C, :D, :E, :F, :G)",
                  base);
  tr.Commit();
}

// One SELECT per table, compared in memory: employees without an S-1200 or
// S-2299, and deposits that differ from the FGTS owed.
int Yardstick() {
  // BETWEEN takes both ends in, so the debts cover 1 to 31 March, while COMPET is compared with
  // the first day alone.
  const Variant ini = Variant::FromDate(EncodeDate(2024, 3, 1)), fim = Variant::FromDate(EncodeDate(2024, 3, 31));
  // The person is joined in for the CPF, because S-1200 rows carry that and not the contract code.
  auto deb = ExecutarSQL("SELECT D.CODIGOFUNCCONTR, P.CPFFUNC, D.VALORDEVIDO FROM DEBITOFGTSFUNC D JOIN FUNCCONTRATO C "
                         "ON C.CODIGOEMPRESA = D.CODIGOEMPRESA AND C.CODIGOFUNCCONTR = D.CODIGOFUNCCONTR JOIN FUNCPESSOA "
                         "P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA WHERE D.CODIGOEMPRESA = 1 AND D.DATALCTOCTR "
                         "BETWEEN :I AND :F",
                         VarArrayOf({ini, fim}));
  auto s1200 = ExecutarSQL("SELECT S.CPFFUNC FROM ESOCIALDADOSS1200 S WHERE S.CODIGOEMPRESA = 1 AND S.COMPET = :I",
                           VarArrayOf({ini}));
  auto s2299 = ExecutarSQL("SELECT S.CODIGOFUNCCONTR FROM ESOCIALDADOSS2299 S WHERE S.CODIGOEMPRESA = 1");
  // Goes from the deposit to its worker row, then to the contract by registration and category.
  // That pair has to be unique within the company, or one deposit would be added to several
  // contracts.
  auto s5003 = ExecutarSQL("SELECT C.CODIGOFUNCCONTR, B.DPSFGTS FROM ESOCIALRET5003BASEPERAPUR B JOIN "
                           "ESOCIALRET5003INFOTRABFGTS I ON I.CODIGOEMPRESA = B.CODIGOEMPRESA AND "
                           "I.CODIGOESOCIALTRANSACAO = B.CODIGOESOCIALTRANSACAO AND I.EVENTO = B.EVENTO AND I.SEQESTABLOT = "
                           "B.SEQESTABLOT AND I.SEQEVENTO = B.SEQINFOTRABFGTS "
                           "JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = I.CODIGOEMPRESA AND C.MATRICULAESOCIAL = "
                           "I.MATRICULA AND C.CATEGESOCIAL = I.CODCATEG WHERE B.CODIGOEMPRESA = 1");
  std::set<std::string> cpfs;
  for (s1200->First(); !s1200->Eof(); s1200->Next()) cpfs.insert(s1200->Fields(0)->AsString());
  std::set<int> dem;
  for (s2299->First(); !s2299->Eof(); s2299->Next()) dem.insert(s2299->Fields(0)->AsInteger());
  std::map<int, double> dep;
  // Adds up, so a contract with several bases gets their total; a contract seen for the first time
  // starts from 0.
  for (s5003->First(); !s5003->Eof(); s5003->Next()) dep[s5003->Fields(0)->AsInteger()] += s5003->Fields(1)->AsFloat();
  int avisos = 0;
  for (deb->First(); !deb->Eof(); deb->Next()) {
    const int c = deb->Fields(0)->AsInteger();
    // An S-1200 counts for the person and an S-2299 for the contract, and either is enough. The
    // `continue` keeps a contract without both from being counted a second time for its amount.
    if (!cpfs.count(deb->Fields(1)->AsString()) && !dem.count(c)) {
      ++avisos;
      continue;
    }
    // The exact comparison works on this data because each total comes from a single row: 0 + 80.0
    // equals 80.0. A contract without a return reads as 0 and so counts as a difference.
    if (dep[c] != deb->Fields(2)->AsFloat()) ++avisos;
  }
  return avisos;
}


void Tela(benchmark::State& state, TTipoCon tipo) {
  TAmbienteTelaBench amb(state, tipo, &Preencher, "bench-sefip-", STAFFDESK_PLUGIN);
  if (!amb.Pronto()) return;
  for (const char* v : {"gCodigoEmpresa", "gCodigoEmpresaAtiva"}) SetarValorExternalVar(v, "1");
  // Installed before the timed loop and put back at the end, so that later benchmarks in this
  // process find the factory they had.
  const auto anterior = SetFabricaSefip(&NovoNada);
  for (auto _ : state)
    ExecutarTelaBench("TnmoxDPSefip", {{"Compet", "01/03/2024"}, {"TipoArq1", "1"}, {"Empresas", "1"},
                                       {"BuscarPorteEmp", "1"}, {"VersaoValid", "600"}, {"TipoGPS1", "1"}});
  // The notices of one more run: the checks ran.
  {
    // This run stands outside the timed loop because it needs the module itself, to read its
    // message tree after Executar.
    TnComponent* dm = CriarDMNovo("TnmoxDPSefip");
    auto* t = dynamic_cast<TnDMDovodOroza*>(dm);
    // The values have to stay equal to those of the timed loop, or the count would describe a
    // different run.
    for (const auto& [a, v] : std::vector<std::pair<const char*, std::string>>{
             {"Compet", "01/03/2024"}, {"TipoArq1", "1"}, {"Empresas", "1"}, {"BuscarPorteEmp", "1"},
             {"VersaoValid", "600"}, {"TipoGPS1", "1"}})
      t->SetControlValues(a, v);
    t->Executar();
    int n = 0;
    // A std::function, because the lambda has to call itself by name. It counts all the
    // descendants but not the starting node: two notices, one of them with three children, give 5.
    std::function<void(TnNoMsg)> contar = [&](TnNoMsg id) {
      for (TnNoMsg f : t->MsgTreeProprio().Filhos(id)) {
        ++n;
        contar(f);
      }
    };
    contar(0);
    state.counters["linhas"] = n;
    // Comes after the count, since the tree belongs to this module.
    DestruirDMDefinitivo(dm);
  }
  SetFabricaSefip(anterior);
}

// Fills the same data but runs only the yardstick. The filling comes before the loop and isn't
// timed, and the connection is closed while `banco` still exists.
void Padrao(benchmark::State& state, TTipoCon tipo) {
  auto banco = AbrirBancoBench(state, tipo);
  if (!banco) return;
  Preencher();
  int avisos = 0;
  for (auto _ : state) avisos = Yardstick();
  state.counters["avisos"] = avisos;
  FecharConexao();
}

// The names of these four functions are keys: main puts them together from a fixed stem and "Fb"
// or "Pg", so a renamed function would lose its ratio line.
void BM_SefipFgtsDigitalTelaFb(benchmark::State& s) { Tela(s, TTipoCon::FireBird); }
void BM_SefipFgtsDigitalPadraoFb(benchmark::State& s) { Padrao(s, TTipoCon::FireBird); }
void BM_SefipFgtsDigitalTelaPg(benchmark::State& s) { Tela(s, TTipoCon::PostgreSQL); }
void BM_SefipFgtsDigitalPadraoPg(benchmark::State& s) { Padrao(s, TTipoCon::PostgreSQL); }

}  // namespace

BENCHMARK(BM_SefipFgtsDigitalTelaFb)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SefipFgtsDigitalPadraoFb)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SefipFgtsDigitalTelaPg)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SefipFgtsDigitalPadraoPg)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // Prints the usual table and also keeps each benchmark's time, which main needs once all the
  // runs are over.
  struct TRelator : benchmark::ConsoleReporter {
    std::map<std::string, double> t;
    void ReportRuns(const std::vector<Run>& runs) override {
      // The library adds "/iterations:3" to the name, so it is cut at the slash. Failed runs are
      // left out, and a later run of the same name replaces the earlier one.
      for (const Run& r : runs)
        if (!r.error_occurred) t[r.benchmark_name().substr(0, r.benchmark_name().find('/'))] = r.GetAdjustedRealTime();
      benchmark::ConsoleReporter::ReportRuns(runs);
    }
  } relator;
  benchmark::RunSpecifiedBenchmarks(&relator);
  for (const char* b : {"Fb", "Pg"}) {
    // A benchmark that was filtered out or failed reads as 0 here, and the test below then drops
    // the line and avoids a division by zero. Times of 300 and 150 would print 2.00.
    const double tela = relator.t["BM_SefipFgtsDigitalTela" + std::string(b)];
    const double padrao = relator.t["BM_SefipFgtsDigitalPadrao" + std::string(b)];
    if (tela > 0 && padrao > 0) std::printf("%s razao tela/padrao: %.2f\n", b, tela / padrao);
  }
  benchmark::Shutdown();
  return 0;
}
