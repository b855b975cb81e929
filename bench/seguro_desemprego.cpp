// The unemployment-insurance request file of 10,000 dismissals in ten
// establishments, through its screen (named queries, record generator,
// temporary file renamed when complete), against a yardstick that reads the
// same establishment, work-place, termination, contract, person and
// dependant rows with one SELECT per table and writes the same 300-character
// lines with the plain 8-bit stream. On embedded Firebird and, when FOLHA_PG
// names a server, on PostgreSQL. Reported: both times, their ratio (aim: at
// most 3) and whether both files hold the same bytes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/FileStreamNotUnicode.h"
#include "platform/core/Format.h"
#include "platform/core/PluginLoader.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/files/FileUtils.h"
#include "platform/screens/DM.h"

#include "bench/DespejoDados.h"
#include "bench/TelaBench.h"

using namespace pl;

namespace {

namespace fs = std::filesystem;
using Relogio = std::chrono::steady_clock;

constexpr int kDemissoes = 10000;
// The federal number in Preencher ends in 10 + e, so it keeps its 14 digits for up to 89
// establishments.
constexpr int kFiliais = 10;

double Ms(Relogio::time_point inicio) {
  return std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count();
}

Variant D(int a, int m, int d) { return Variant::FromDate(EncodeDate(a, m, d)); }

// Writes data on which the screen and Regua can agree byte by byte. Several constants of Regua's
// detail line repeat values inserted here, so a change on one side has to be made on the other.
void Preencher() {
  TTransacao t;
  for (int e = 1; e <= kFiliais; ++e)
    ExecutarSQLDireto("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, TIPOINSCR, INSCRFEDERAL) "
                      "VALUES (1, :E, 'Filial', 1, :I)",
                      VarArrayOf({e, "123456780001" + std::to_string(10 + e)}));
  ExecutarSQLDireto("INSERT INTO CAUSADEMISSAO (CODIGOCAUSA, DESCRCAUSA, SEGURODESEMPR) VALUES (1, 'Sem justa', '1')");
  std::vector<std::vector<Variant>> pessoas, contratos, locais, rescisoes, maes;
  for (int f = 1; f <= kDemissoes; ++f) {
    // The 100000 keeps the number in the name at six digits, so that order by name is also order
    // by number; without it "EMPREGADO 10" would come before "EMPREGADO 2".
    pessoas.push_back({f, "EMPREGADO " + std::to_string(100000 + f), std::to_string(10000000000LL + f),
                       "RUA " + std::to_string(f % 300), std::to_string(f % 999), std::to_string(20000000000LL + f)});
    // The remainders keep the days valid: 1 to 28 in January and 1 to 30 in June. For f = 59 the
    // dates are 4 January 2020 and 30 June 2025, and all dismissals fall in the period the screen
    // is given.
    contratos.push_back({f, f, D(2020, 1, 1 + f % 28), D(2025, 6, 1 + f % 30)});
    // Spreads the contracts evenly, 1,000 to each establishment: f = 10 goes to 1 and f = 19 to
    // 10.
    locais.push_back({f, D(2020, 1, 1), 1 + f % kFiliais});
    // Odd contracts get 30 notice days and even ones 0, so both values of the notice flag occur in
    // the file. The halves and quarters are exact in binary, so they turn into cents without
    // rounding noise.
    rescisoes.push_back({f, D(2025, 6, 1 + f % 30), f % 2 ? 30 : 0, 1000 + f % 97 + 0.5, 1100 + f % 89 + 0.25,
                         1200.0 + f % 83});
    // Relationship 3 and sex '2', set in the insert below, are what Regua filters on to find the
    // mother's name.
    maes.push_back({f, "MAE DO EMPREGADO " + std::to_string(100000 + f)});
  }
  ExecutarSQLLote("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC, DATANASC, SEXO, GRAUINSTR, ENDERECO, "
                  "NUMEROENDER, SIGLAESTADO, CEP, DDDFONE, NUMEROFONE, PISFUNC) "
                  "VALUES (:A, :B, :C, DATE '1990-01-01', '1', '7', :D, :E, 'SP', '01001-000', '011', '33221100', :F)",
                  pessoas);
  ExecutarSQLLote("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, "
                  "DATAADM, DATADEM) VALUES (1, :A, :B, 1, :C, :D)",
                  contratos);
  ExecutarSQLLote("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB) "
                  "VALUES (1, :A, :B, :C)",
                  locais);
  ExecutarSQLLote("INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, TIPORESCISAO, "
                  "CODIGOCAUSA, DIASAVINDEN, REMUNSEGDESEMPANT, REMUNSEGDESEMPPEN, REMUNSEGDESEMPULT) "
                  "VALUES (1, :A, 1, :B, 1, 1, :C, :D, :E, :F)",
                  rescisoes);
  ExecutarSQLLote("INSERT INTO DEPENDENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, NOMEDEPEND, PARENTESCO, "
                  "SEXO) VALUES (1, :A, 1, :B, 3, '2')",
                  maes);
  t.Commit();
  // On PostgreSQL the filled tables are analysed, as the server's own
  // maintenance would.
  if (nDMConexao()->PegarTipoCon() == TTipoCon::PostgreSQL)
    for (const char* tabela : {"ESTAB", "CAUSADEMISSAO", "FUNCPESSOA", "FUNCCONTRATO", "FUNCLOCAL", "RESCISAO", "DEPENDENTE"}) ExecutarSQLDireto(std::string("ANALYZE ") + tabela);
}

// Cuts and pads by bytes, so the result is w bytes long in every case: T("SP", 4) is "SP" and two
// spaces.
std::string T(const std::string& v, std::size_t w) {
  std::string r = v.substr(0, w);
  r.resize(w, ' ');
  return r;
}
// Pads with zeros on the left but never cuts: N(7, 2) is "07", while N(123, 2) stays "123" and
// would shift the rest of the line. The comparison comes first because w - s.size() is unsigned
// and would wrap.
std::string N(long long v, std::size_t w) {
  std::string s = std::to_string(v);
  return std::string(w > s.size() ? w - s.size() : 0, '0') + s;
}
// For values that are already digits, keeping their leading zeros. A call such as N(0, 8) still
// takes the numeric overload, since int to long long is preferred to building a string.
std::string N(const std::string& digitos, std::size_t w) {
  return std::string(w > digitos.size() ? w - digitos.size() : 0, '0') + digitos;
}
std::string Dt(TDateTime d) { return FormatDateTime("ddmmyyyy", d); }

// The yardstick: one SELECT per table, joined in memory, lines written as
// they are built.
void Regua(const std::string& arquivo) {
  struct Pessoa {
    std::string nome, cpf, ender, numero, pis;
    TDateTime nasc;
  };
  std::map<int, Pessoa> pessoas;
  auto p = ExecutarSQL("SELECT CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC, ENDERECO, NUMEROENDER, PISFUNC, DATANASC "
                       "FROM FUNCPESSOA");
  // Reads from the row the data set stands on after ExecutarSQL, without calling First(); the
  // other loops here do the same.
  for (; !p->Eof(); p->Next())
    pessoas[p->Fields(0)->AsInteger()] = {p->Fields(1)->AsString(), p->Fields(2)->AsString(), p->Fields(3)->AsString(),
                                          p->Fields(4)->AsString(), p->Fields(5)->AsString(), p->Fields(6)->AsDateTime()};
  std::map<int, std::string> maes;
  // Holds one name per contract; if there were several matching rows, the last one read would
  // stay.
  auto m = ExecutarSQL("SELECT CODIGOFUNCCONTR, NOMEDEPEND FROM DEPENDENTE WHERE PARENTESCO = 3 AND SEXO = '2'");
  for (; !m->Eof(); m->Next()) maes[m->Fields(0)->AsInteger()] = m->Fields(1)->AsString();
  std::map<int, int> filial;
  auto l = ExecutarSQL("SELECT CODIGOFUNCCONTR, CODIGOESTAB FROM FUNCLOCAL");
  for (; !l->Eof(); l->Next()) filial[l->Fields(0)->AsInteger()] = l->Fields(1)->AsInteger();
  struct Contrato {
    int pessoa;
    TDateTime adm, dem;
  };
  std::map<int, Contrato> contratos;
  auto c = ExecutarSQL("SELECT CODIGOFUNCCONTR, CODIGOFUNCPESSOA, DATAADM, DATADEM FROM FUNCCONTRATO");
  for (; !c->Eof(); c->Next())
    contratos[c->Fields(0)->AsInteger()] = {c->Fields(1)->AsInteger(), c->Fields(2)->AsDateTime(),
                                            c->Fields(3)->AsDateTime()};
  // Detail lines by establishment, then name, then contract.
  std::map<int, std::map<std::pair<std::string, int>, std::string>> grupos;
  auto r = ExecutarSQL("SELECT CODIGOFUNCCONTR, DIASAVINDEN, REMUNSEGDESEMPANT, REMUNSEGDESEMPPEN, "
                       "REMUNSEGDESEMPULT FROM RESCISAO");
  for (; !r->Eof(); r->Next()) {
    const int k = r->Fields(0)->AsInteger();
    // References into a std::map stay valid when other entries are added, so the lookups below
    // don't disturb them. A missing key would add an empty entry rather than fail.
    const Contrato& ct = contratos[k];
    const Pessoa& ps = pessoas[ct.pessoa];
    // Rounds rather than truncates, because a product such as 0.29 * 100 can land just below the
    // whole number. 1001.5 becomes "0000100150".
    auto cent = [&](int i) { return N(std::llround(r->Fields(i)->AsFloat() * 100), 10); };
    // The field widths add up to 300, so a changed width has to be made good in another field.
    // Postal code, state, phone, sex and schooling repeat Preencher's constants, and 1, 1234 and
    // "5" near the end repeat the bank, agency and digit given to the screen.
    std::string linha = "01" + N(ps.cpf, 11) + T(ps.nome, 40) + T(ps.ender, 40) + T(ps.numero, 16) +
                        N("01001000", 8) + T("SP", 2) + N("11", 2) + N("033221100", 9) + T(maes[k], 40) +
                        N(ps.pis, 11) + N(0, 8) + T("", 5) + T("", 2) + N(0, 6) + Dt(ct.adm) + Dt(ct.dem) + "1" +
                        N(7, 2) + Dt(ps.nasc) + N(0, 2) + cent(2) + cent(3) + cent(4) + "00" + "0" +
                        (r->Fields(1)->AsInteger() > 0 ? "1" : "2") + N(1, 3) + N(1234, 4) + "5" + T("", 27);
    grupos[filial[k]][{ps.nome, k}] = std::move(linha);
  }
  // The order by establishment code decides the order of the blocks in the file.
  auto e = ExecutarSQL("SELECT CODIGOESTAB, TIPOINSCR, INSCRFEDERAL FROM ESTAB ORDER BY 1");
  TnFileStreamNotUnicode f(arquivo, fmCreate);
  for (; !e->Eof(); e->Next()) {
    // An establishment without dismissals gets an empty group here, and so still has its header
    // and a trailer with the count 00000.
    const auto& g = grupos[e->Fields(0)->AsInteger()];
    f.Write("00" + N(e->Fields(1)->AsInteger() - 1, 1) + N(e->Fields(2)->AsString(), 14) + "001" + T("", 280) +
            "\r\n");
    for (const auto& [chave, linha] : g) f.Write(linha + "\r\n");
    // Counts the detail lines only: 1,000 of them give "9901000", followed by 293 spaces to reach
    // 300.
    f.Write("99" + N(static_cast<long long>(g.size()), 5) + T("", 293) + "\r\n");
  }
  // Closing here keeps the end of the writing inside the measured time and leaves the file
  // complete for the comparison in Seguro.
  f.Close();
}

void Seguro(benchmark::State& state, TTipoCon tipo) {
  TAmbienteTelaBench ambiente(state, tipo, Preencher, "bench-seguro-", STAFFDESK_PLUGIN);
  if (!ambiente.Pronto()) return;
  const fs::path& pasta = ambiente.Pasta();
  double tTela = 0, tRegua = 0;
  int voltas = 0;
  const std::string regua = (pasta / "regua.SD").string();
  // Both sides run in the same iteration, so the time the library reports is their sum; the
  // separate times come from the counters below.
  for (auto _ : state) {
    auto inicio = Relogio::now();
    ExecutarTelaBench("TnMoxDPGerarSeguroDesemprego",
                      {{"pDataInicial", "01/06/2025"}, {"pDataFinal", "30/06/2025"}, {"pCodigoBanco", "1"},
                       {"pCodigoAgencia", "1234"}, {"pDigito", "5"}, {"pDiretorio", pasta.string()}});
    tTela += Ms(inicio);
    // Restarts the clock, so the yardstick isn't charged with the screen's time.
    inicio = Relogio::now();
    Regua(regua);
    tRegua += Ms(inicio);
    ++voltas;
  }
  // Where the screen's time goes: its three named queries run alone.
  // With FOLHA_BENCH_DESPEJO: the three queries' rows and the file, to
  // compare two builds.
  bench_demo::TDespejoDados despejo(std::string("seguro_desemprego.") +
                                    (tipo == TTipoCon::PostgreSQL ? "postgresql" : "firebird"));
  {
    // The same June range the screen receives as text, here as typed dates. These queries run
    // after the loop and so don't enter tela_ms.
    TParams params;
    params.Add("pDataInicial", ftDate).SetAsDate(EncodeDate(2025, 6, 1));
    params.Add("pDataFinal", ftDate).SetAsDate(EncodeDate(2025, 6, 30));
    for (const char* nome : {"SeguroDesemprego00", "SeguroDesemprego01", "SeguroDesemprego02"}) {
      const auto inicio = Relogio::now();
      auto ds = ExecutarSQL(Format(PegarSQL(nome), {Variant(std::string())}), params);
      benchmark::DoNotOptimize(ds->RecordCount());
      // Taken before the rows are dumped, so the dump isn't part of the query's time.
      state.counters[std::string(nome) + "_ms"] = Ms(inicio);
      despejo.DataSet(nome, *ds);
    }
  }
  // The 062025 in the name goes with the June 2025 dates given to the screen, so the two have to
  // be changed together.
  const std::string tela = LerArquivo((pasta / "Desligamentos_062025.SD").string());
  despejo.Linha(tela);
  state.counters["bytes"] = static_cast<double>(tela.size());
  // Compares the whole contents as left by the last iteration; a single different byte gives 0.
  state.counters["iguais"] = tela == LerArquivo(regua) ? 1 : 0;
  state.counters["tela_ms"] = tTela / voltas;
  state.counters["regua_ms"] = tRegua / voltas;
  // The ratio of the totals equals that of the averages, since both sides ran the same number of
  // times.
  state.counters["razao"] = tRegua > 0 ? tTela / tRegua : 0;
}

void BM_SeguroDesempregoFirebird(benchmark::State& state) { Seguro(state, TTipoCon::FireBird); }
void BM_SeguroDesempregoPostgreSQL(benchmark::State& state) { Seguro(state, TTipoCon::PostgreSQL); }
BENCHMARK(BM_SeguroDesempregoFirebird)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SeguroDesempregoPostgreSQL)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

// The library's own main is enough here, because the ratio is already a counter of each benchmark.
BENCHMARK_MAIN();
