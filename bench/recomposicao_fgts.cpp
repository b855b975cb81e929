// The FGTS Digital recomposition file of 10,000 dismissed workers with
// twelve competences each (130,000 lines, split into files of at most 5000
// lines), through its grid screen (the load with its notice queries, then
// "Gerar Arquivo CSV" pressed until the grid is empty), against a yardstick
// that reads the same base and S-2299 rows with one SELECT per table and
// writes the same lines into the same files with the plain 8-bit stream. On
// embedded Firebird and, when FOLHA_PG names a server, on PostgreSQL.
// Reported: both times, their ratio (aim: at most 3), the load and the
// writing apart, and whether both sets of files hold the same bytes.
// With FOLHA_BENCH_DESPEJO set, the grid after the first press and, after
// every press, its row count and a hash of its rows in order, are dumped.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/FileStreamNotUnicode.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/files/FileUtils.h"
#include "platform/screens/DM.h"
#include "platform/screens/Grade.h"

#include "bench/DespejoDados.h"
#include "bench/TelaBench.h"

using namespace pl;

namespace {

namespace fs = std::filesystem;
using Relogio = std::chrono::steady_clock;

// Each worker yields one header line and twelve competence lines, so 10,000 × 13 gives 130,000
// lines before any header is repeated at a file split.
constexpr int kTrabalhadores = 10000;
constexpr int kCompetencias = 12;
constexpr int kLimite = 5000;

double Ms(Relogio::time_point inicio) {
  return std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count();
}

Variant D(int a, int m, int d) { return Variant::FromDate(EncodeDate(a, m, d)); }

// The LL suffix keeps the sum out of 32-bit range. Worker 1 becomes "10000000001"; all results
// have eleven digits, so sorting them as text gives the same order as sorting by worker number,
// which the CPF-keyed map in Regua relies on for its output order.
std::string Cpf(int f) { return std::to_string(10000000000LL + f); }

void Preencher() {
  TTransacao t;
  ExecutarSQLDireto("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, TIPOINSCR, INSCRFEDERAL) "
                    "VALUES (1, 1, 'Matriz', 2, '12345678000195')");
  ExecutarSQLDireto("INSERT INTO CAUSADEMISSAO (CODIGOCAUSA, DESCRCAUSA, CODIGOMOTIVODESLIG) VALUES (1, 'Sem justa', '02')");
  ExecutarSQLDireto("INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, DESCRTIPOCONTR, VINCULO, CATEGESOCIAL) "
                    "VALUES (1, 'Empregado', 1, 101)");
  ExecutarSQLDireto("INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, CODIGOESTRUT) VALUES (5001, 'Base', '98.01.01')");
  ExecutarSQLDireto("INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, CODIGOESTRUT) VALUES (5003, 'Base 13', '98.01.04')");
  ExecutarSQLDireto("INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, CODIGOESTRUT) VALUES (100, 'Salário', '01.01')");
  std::vector<std::vector<Variant>> periodos, pessoas, contratos, rescisoes, trans, dados, locais, funcPer, eventos;
  for (int m = 1; m <= kCompetencias; ++m) periodos.push_back({m, D(2023, m, 1)});
  // One number f serves as person, contract and S-2299 transaction code, so the tables join one to
  // one. Each row's values must stay in the order of the placeholders in the matching batch INSERT
  // below.
  for (int f = 1; f <= kTrabalhadores; ++f) {
    pessoas.push_back({f, "Trabalhador " + std::to_string(f), Cpf(f)});
    contratos.push_back({f, f, "M" + std::to_string(f)});
    rescisoes.push_back({f});
    trans.push_back({static_cast<long long>(f)});
    dados.push_back({static_cast<long long>(f), f});
    locais.push_back({f});
    for (int m = 1; m <= kCompetencias; ++m) {
      funcPer.push_back({f, m, D(2023, m, 1)});
      // The base varies with worker and month: f = 100 and m = 3 give 1500 + 3 + 0.03 = 1503.03. A
      // value placed under the wrong month therefore changes the bytes compared at the end.
      eventos.push_back({f, m, 5001, 1500.0 + (f % 97) + m / 100.0});
      // Event 100 has structure 01.01, which Regua does not add up. These rows must be read and
      // passed over, so they add reading work without changing a line.
      eventos.push_back({f, m, 100, 1500.0});
      // Only December carries the 13th-salary base, so the second value column is filled in one
      // competence line out of twelve.
      if (m == 12) eventos.push_back({f, m, 5003, 1500.0 + (f % 97)});
    }
  }
  ExecutarSQLLote("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET) "
                  "VALUES (1, :P, 1, :C)", periodos);
  ExecutarSQLLote("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (:P, :N, :C)", pessoas);
  ExecutarSQLLote("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, "
                  "DATAADM, DATADEM, CATEGESOCIAL, MATRICULAESOCIAL) VALUES (1, :C, :P, 1, DATE '2020-01-02', "
                  "DATE '2024-04-30', 101, :M)", contratos);
  ExecutarSQLLote("INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, TIPORESCISAO, CODIGOCAUSA) "
                  "VALUES (1, :C, 1, 1, 1)", rescisoes);
  // Status 8 is one of the two that Regua accepts (8 and 15). With another status outside that
  // pair the contracts would drop out and the yardstick would write no lines.
  ExecutarSQLLote("INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS) "
                  "VALUES (1, :T, 'S-2299', 8)", trans);
  ExecutarSQLLote("INSERT INTO ESOCIALDADOSS2299 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR, "
                  "COMPLEMENTAR) VALUES (1, :T, :C, 1)", dados);
  ExecutarSQLLote("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB) "
                  "VALUES (1, :C, DATE '2020-01-02', 1)", locais);
  ExecutarSQLLote("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATALOCAL) "
                  "VALUES (1, :C, :P, :D)", funcPer);
  ExecutarSQLLote("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, "
                  "BASEEVENTO) VALUES (1, :C, :P, :E, :B)", eventos);
  t.Commit();
  // Statistics are gathered after the commit, over the rows just loaded, so that the PostgreSQL
  // planner does not plan the timed queries as if these tables were still empty.
  if (nDMConexao()->PegarTipoCon() == TTipoCon::PostgreSQL)
    for (const char* tabela : {"FUNCPESSOA", "FUNCCONTRATO", "FUNCLOCAL", "FUNCPERCALCULO", "CALCULOEVENTO", "RESCISAO",
                               "ESOCIALTRANSACAO", "ESOCIALDADOSS2299", "PERIODOCALCULO"})
      ExecutarSQLDireto(std::string("ANALYZE ") + tabela);
}

// Zero gives an empty field, not "0.00". The exact comparison works for a sum that starts at 0 and
// receives no addition.
std::string Valor(double v) { return v == 0 ? std::string() : FormatFloat("###0.00", v); }

// The yardstick: one SELECT per table, joined in memory, the lines of the
// same files written as they are built.
std::vector<std::string> Regua(const fs::path& pasta) {
  std::map<int, std::string> cpfPessoa;
  auto p = ExecutarSQL("SELECT CODIGOFUNCPESSOA, CPFFUNC FROM FUNCPESSOA");
  for (; !p->Eof(); p->Next()) cpfPessoa[p->Fields(0)->AsInteger()] = p->Fields(1)->AsString();
  std::set<long long> processadas;
  auto t = ExecutarSQL("SELECT CODIGOESOCIALTRANSACAO FROM ESOCIALTRANSACAO WHERE EVENTO = 'S-2299' AND STATUS IN (8, 15)");
  for (; !t->Eof(); t->Next()) processadas.insert(t->Fields(0)->AsLargeInt());
  std::set<int> comS2299;
  // A contract counts only if its S-2299 transaction is in the processed set. Using a set for the
  // result also folds several such transactions of one contract into one entry.
  auto d = ExecutarSQL("SELECT CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR FROM ESOCIALDADOSS2299");
  for (; !d->Eof(); d->Next())
    if (processadas.count(d->Fields(0)->AsLargeInt())) comS2299.insert(d->Fields(1)->AsInteger());
  auto r = ExecutarSQL("SELECT CODIGOFUNCCONTR FROM RESCISAO WHERE CODIGOCAUSA = 1");
  std::set<int> qualificam;
  for (; !r->Eof(); r->Next())
    if (comS2299.count(r->Fields(0)->AsInteger())) qualificam.insert(r->Fields(0)->AsInteger());
  struct Contrato {
    std::string cpf, matricula;
    TDateTime adm;
    int categ;
  };
  std::map<int, Contrato> contratos;
  auto c = ExecutarSQL("SELECT CODIGOFUNCCONTR, CODIGOFUNCPESSOA, DATAADM, MATRICULAESOCIAL, CATEGESOCIAL FROM "
                       "FUNCCONTRATO WHERE DATADEM >= DATE '2024-03-01'");
  // The braces fill Contrato in member order (cpf, matricula, adm, categ), which differs from the
  // SELECT's column order; hence field 3 is read before field 2. Changing either order means
  // changing these indexes.
  for (; !c->Eof(); c->Next())
    if (qualificam.count(c->Fields(0)->AsInteger()))
      contratos[c->Fields(0)->AsInteger()] = {cpfPessoa[c->Fields(1)->AsInteger()], c->Fields(3)->AsString(),
                                              c->Fields(2)->AsDateTime(), c->Fields(4)->AsInteger()};
  // Periods outside the window are left out of this map, and the loops below use that absence to
  // skip their rows.
  std::map<int, TDateTime> competencia;
  auto pc = ExecutarSQL("SELECT CODIGOPERCALCULO, COMPET FROM PERIODOCALCULO WHERE COMPET BETWEEN DATE '2023-01-01' "
                        "AND DATE '2024-02-01'");
  for (; !pc->Eof(); pc->Next()) competencia[pc->Fields(0)->AsInteger()] = pc->Fields(1)->AsDateTime();
  std::map<int, std::string> estrutura;
  auto ev = ExecutarSQL("SELECT CODIGOEVENTO, CODIGOESTRUT FROM EVENTO");
  for (; !ev->Eof(); ev->Next()) estrutura[ev->Fields(0)->AsInteger()] = ev->Fields(1)->AsString();
  // Bases by CPF and competence.
  std::map<std::pair<std::string, TDateTime>, std::pair<double, double>> bases;
  std::map<std::string, int> contratoDoCpf;
  auto fpc = ExecutarSQL("SELECT CODIGOFUNCCONTR, CODIGOPERCALCULO FROM FUNCPERCALCULO");
  for (; !fpc->Eof(); fpc->Next()) {
    auto k = contratos.find(fpc->Fields(0)->AsInteger());
    auto m = competencia.find(fpc->Fields(1)->AsInteger());
    if (k == contratos.end() || m == competencia.end()) continue;
    // The bare index expression is deliberate work: it creates a 0/0 entry, so a calculated
    // competence without any base event still gets its line, marked "S".
    bases[{k->second.cpf, m->second}];
    contratoDoCpf[k->second.cpf] = k->first;
  }
  auto ce = ExecutarSQL("SELECT CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, BASEEVENTO FROM CALCULOEVENTO");
  for (; !ce->Eof(); ce->Next()) {
    auto k = contratos.find(ce->Fields(0)->AsInteger());
    auto m = competencia.find(ce->Fields(1)->AsInteger());
    if (k == contratos.end() || m == competencia.end()) continue;
    const std::string& e = estrutura[ce->Fields(2)->AsInteger()];
    auto& b = bases[{k->second.cpf, m->second}];
    // For f = 100 and m = 12 the first sum becomes 1503.12 and the second 1503.00; the event 100
    // row matches neither test.
    if (e == "98.01.01" || e == "98.01.03") b.first += ce->Fields(3)->AsFloat();
    if (e == "98.01.04") b.second += ce->Fields(3)->AsFloat();
  }
  std::vector<std::string> arquivos;
  std::unique_ptr<TnFileStreamNotUnicode> f;
  int linhas = 0;
  // Closes the current file and starts the next, resetting the line count. Names run from
  // regua-100.csv because the list's size is read before the new name is added; three-digit
  // numbers keep name order equal to creation order.
  auto novo = [&] {
    if (f) f->Close();
    arquivos.push_back((pasta / ("regua-" + std::to_string(arquivos.size() + 100) + ".csv")).string());
    f = std::make_unique<TnFileStreamNotUnicode>(arquivos.back(), fmCreate);
    linhas = 0;
  };
  novo();
  std::string atual;
  // The map is ordered by CPF and then by date, so a worker's competences arrive together and
  // ascending, and a change of CPF is enough to detect a new worker.
  for (const auto& [chave, b] : bases) {
    const Contrato& ct = contratos[contratoDoCpf[chave.first]];
    if (chave.first != atual || linhas == 0) {
      // A header needs room for at least one competence line after it. At 4998 lines both still
      // fit (5000); at 4999 a new file is opened first, so no file ends in a lone header.
      if (linhas + 2 > kLimite) novo();
      f->Write("1;12345678;" + chave.first + ";" + FormatDateTime("dd-mm-yyyy", ct.adm) + ";" + ct.matricula +
               ";\r\n");
      ++linhas;
      atual = chave.first;
    }
    const bool ausencia = Round(b.first) == 0 && Round(b.second) == 0;
    f->Write("2;" + FormatDateTime("mm-yyyy", chave.second) + ";" + std::to_string(ct.categ) + ";" + Valor(b.first) +
             ";" + Valor(b.second) + ";" + (ausencia ? "S" : "") + "\r\n");
    // Clearing the current CPF makes the header repeat in the next file. In the first file 384
    // workers fill 4992 lines; the 385th adds a header and seven competences to reach 5000, and
    // the other five follow a repeated header in the second file.
    if (++linhas >= kLimite) {
      novo();
      atual.clear();
    }
  }
  f->Close();
  // When the last line exactly fills a file, or there were no lines at all, the file just opened
  // is empty. It is removed from disk and from the list, or the file counts would differ.
  if (linhas == 0) {
    fs::remove(arquivos.back());
    arquivos.pop_back();
  }
  return arquivos;
}

void Recomposicao(benchmark::State& state, TTipoCon tipo) {
  TAmbienteTelaBench ambiente(state, tipo, Preencher, "bench-recomp-", STAFFDESK_PLUGIN);
  if (!ambiente.Pronto()) return;
  const fs::path tela = ambiente.Pasta() / "tela";
  const fs::path regua = ambiente.Pasta() / "regua";
  double tTela = 0, tCarga = 0, tRegua = 0;
  int voltas = 0, arquivos = 0;
  std::vector<std::string> arquivosRegua;
  for (auto _ : state) {
    // Both folders are emptied before each pass, so the comparison after the loop sees only the
    // last pass's files.
    fs::remove_all(tela);
    fs::remove_all(regua);
    fs::create_directories(tela);
    fs::create_directories(regua);
    auto inicio = Relogio::now();
    TnComponent* dm = CriarDMNovo("TnMoxDPFGTSDigitalArqSimpliRecompHist");
    auto* t = dynamic_cast<TnDMDovodOroza*>(dm);
    for (const auto& [a, v] : std::vector<std::pair<const char*, std::string>>{
             {"pCompetIni", "01/2023"}, {"pCompetFim", "06/2024"}, {"pEmpresa", "1"},
             {"pCodigoFuncContr", "1.."}, {"pArquivoDestino", tela.string()}})
      t->SetControlValues(a, v);
    t->Executar();
    // The load time covers creating the screen, setting its parameters and running it. The same
    // start point is used again for the total, so the load is part of the screen's time.
    tCarga += Ms(inicio);
    TnClientDataSet* grade = t->GetForm().Grade("nClientDataSetRecompHist")->DataSet();
    const auto botoes = BotoesDaTela(*t);
    const TnBotaoTela* b = ProcurarBotao(botoes, "Gerar Arquivo CSV");
    arquivos = 0;
    bench_demo::TDespejoDados despejo(tipo == TTipoCon::FireBird ? "recomposicao.firebird" : "recomposicao.postgresql");
    // Each press is expected to shrink the grid; the cap of 100 ends the loop if it never empties.
    // At 5000 lines a file, 130,000 lines need at least 26 files, well below the cap.
    while (!grade->IsEmpty() && arquivos < 100) {
      b->Executar();
      ++arquivos;
      if (!despejo.Ligado()) continue;
      if (arquivos == 1) despejo.DataSet("grade", *grade);
      std::size_t h = 0;
      // Multiplying before each XOR makes the hash depend on row and column order, and "<nulo>"
      // keeps a null apart from an empty text. std::hash differs between standard libraries, so
      // compare dumps only from like builds.
      for (grade->First(); !grade->Eof(); grade->Next())
        for (int i = 0; i < grade->FieldCount(); ++i)
          h = h * 1000003u ^ std::hash<std::string>{}(grade->Fields(i)->IsNull() ? "<nulo>" : grade->Fields(i)->AsString());
      // The hashing walk leaves the cursor at the end; it goes back to the first row before the
      // next press.
      grade->First();
      despejo.Linha("apertado " + std::to_string(arquivos) + ": " + std::to_string(grade->RecordCount()) + " linhas, " +
                    std::to_string(h));
    }
    // Destroying the screen falls inside its measured time. With the dump on, the hashing and
    // writing above do too, so such timings should not be set against runs without it.
    DestruirDMDefinitivo(dm);
    tTela += Ms(inicio);
    inicio = Relogio::now();
    arquivosRegua = Regua(regua);
    tRegua += Ms(inicio);
    ++voltas;
  }
  std::vector<std::string> daTela;
  for (const auto& e : fs::directory_iterator(tela)) daTela.push_back(e.path().string());
  // Directory iteration has no defined order, while the yardstick's list is in creation order.
  // Sorting the paths lets the two be paired by index.
  std::sort(daTela.begin(), daTela.end());
  // Differing file counts already settle the answer, and the loop stops at the first pair whose
  // contents differ.
  bool iguais = daTela.size() == arquivosRegua.size();
  for (std::size_t i = 0; iguais && i < daTela.size(); ++i) iguais = LerArquivo(daTela[i]) == LerArquivo(arquivosRegua[i]);
  state.counters["arquivos"] = arquivos;
  state.counters["iguais"] = iguais ? 1 : 0;
  // Times are averaged over the passes, while the file count and the equality flag describe the
  // last one.
  state.counters["carga_ms"] = tCarga / voltas;
  state.counters["tela_ms"] = tTela / voltas;
  state.counters["regua_ms"] = tRegua / voltas;
  state.counters["razao"] = tRegua > 0 ? tTela / tRegua : 0;
}

void BM_RecomposicaoFGTSFirebird(benchmark::State& state) { Recomposicao(state, TTipoCon::FireBird); }
void BM_RecomposicaoFGTSPostgreSQL(benchmark::State& state) { Recomposicao(state, TTipoCon::PostgreSQL); }
// The iteration count is fixed at two, so the library does not choose its own number of these long
// passes.
BENCHMARK(BM_RecomposicaoFGTSFirebird)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_RecomposicaoFGTSPostgreSQL)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
