// The RAIS declaration of a base year of 10,000 employee rows (ten
// establishments of 1,000): storing it from the in-memory RAIS object, as the
// RAIS data screen does, against deleting the base year and inserting the
// same RAISREG1 and RAISREG2 rows with one prepared statement per table in
// one transaction; and writing its Normal file through the RAIS file screen,
// against reading the same rows with one SELECT per table, updating the same
// delivery marks with one prepared statement in one transaction and writing
// the same 584-character lines with a plain byte stream. Embedded Firebird
// and, when FOLHA_PG names a server, PostgreSQL; each ratio is a counter.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/TelaBench.h"
#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/repo/DMClientDataSet.h"
#include "staffdesk/declarations/DeclaracaoTela.h"
#include "staffdesk/declarations/rais/RaisGravacao.h"
#include "wagebase/rais-caged/Dadosrais.h"

using namespace pl;

namespace {

constexpr int kEstabs = 10;
constexpr int kPorEstab = 1000;
// The last base year whose file is delivered: from 2023 the RAIS comes
// from eSocial and the screen writes the file only for checking. The
// company is outside eSocial groups 1 and 2 (no eSocial configuration),
// so it is among those obliged to deliver it.
constexpr int kAnoBase = 2022;
const std::string kAno = std::to_string(kAnoBase);

TRais Montar() {
  TRais rais;
  for (int e = 0; e < kEstabs; ++e) {
    TReg1& r = rais.GetReg1(rais.AddReg1());
    r.CodigoEmpresa = 1;
    r.InscrEstab = 11111111000100LL + e;
    r.PrefixoEstab = "00";
    r.NomeEstab = "ESTABELECIMENTO " + std::to_string(e);
    r.EnderEstab = "RUA DAS FLORES";
    r.NumeroEnder = 100;
    r.Bairro = "CENTRO";
    r.Cep = 88010100;
    r.CodigoMunicRais = 4205407;
    r.NomeMunic = "FLORIANOPOLIS";
    r.SiglaEstado = "SC";
    r.EMail = "rh@empresa.com.br";
    r.TipoInscr = 1;
    r.NaturJuridica = 2062;  // the file requires it (limited company)
    r.PorteEmp = 3;
    r.OptanteSimples = 2;
    r.EncerAtiv = 2;
    r.TipoControlePonto = "1";
    for (int f = 0; f < kPorEstab; ++f) {
      TReg2& x = r.GetReg2(r.AddReg2());
      const int c = e * kPorEstab + f + 1;
      x.CodigoFuncContr = c;
      x.Seq = 1;
      x.Valido = true;
      x.PisPasep = 10000000000.0 + c;
      x.NomeEmpreg = "EMPREGADO " + std::to_string(c);
      x.DataNasc = EncodeDate(1990, 1, 1);
      x.Nacionalidade = 10;
      x.GrauInstr = 7;
      x.CPFEmpreg = 20000000000.0 + c;
      x.CTPSNumeroSerie = "1234567000123";
      x.DataAdmTransf = EncodeDate(2020, 1, 6);
      x.TipoAdmRais = 2;
      x.SalarioContr = 1500 + c % 500;
      x.TipoSalarioContr = 1;
      x.HorasSem = 44;
      x.CBO = "411010";
      x.TipoVinculo = "10";
      for (int m = 0; m < 12; ++m) {
        x.Remun[m] = x.SalarioContr;
        x.HorasTrab[m] = 13200;
      }
      x.Sexo = 1 + c % 2;
      x.RacaCor = 2;
      x.CodigoMunicTrab = 4205407;
      x.TrabalhoParcial = x.TeleTrabalho = x.TrabalhoIntermitente = x.VinculoAprendizGravida = "0";
    }
  }
  return rais;
}

void Contadores() {
  ExecutarSQLDireto("INSERT INTO MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC, CODIGORAIS) VALUES ('SC', 1, "
                    "'Florianópolis', '4205407')");
  ExecutarSQLDireto("INSERT INTO CONTADOR (CODIGOCONT, NOMECONT, TIPOINSCR, INSCRFEDERAL, SIGLAESTADO, CODIGOMUNIC) "
                    "VALUES (1, 'Escritório', 2, '33333333000191', 'SC', 1)");
  ExecutarSQLDireto("INSERT INTO CONTADOR (CODIGOCONT, NOMECONT, TIPOINSCR, INSCRFEDERAL, SIGLAESTADO, CODIGOMUNIC, "
                    "DATANASC) VALUES (2, 'João', 1, '12345678909', 'SC', 1, DATE '1980-02-29')");
}

// The rows stored, in the order of the model's parameters.
std::vector<std::vector<Variant>> Linhas(const char* modelo, const char* tabela) {
  TnDMClientDataSet m(modelo);
  std::string colunas;
  for (int i = 0; i < m.Params().Count(); ++i) colunas += (i ? ", " : "") + m.Params()[i].Name();
  auto ds = ExecutarSQL("SELECT " + colunas + " FROM " + tabela);
  std::vector<std::vector<Variant>> r;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    std::vector<Variant> v;
    for (int i = 0; i < ds->FieldCount(); ++i) v.push_back(ds->Fields(i)->Value());
    r.push_back(std::move(v));
  }
  return r;
}

double Ms(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

void Gravar(benchmark::State& state, TTipoCon tipo) {
  TAmbienteTelaBench amb(state, tipo, Contadores, "rais-bench-", STAFFDESK_PLUGIN);
  if (!amb.Pronto()) return;
  const TRais rais = Montar();
  double tTela = 0, tBase = 0, tArq = 0, tArqBase = 0;
  int voltas = 0;
  for (auto _ : state) {
    // the screen's storing
    auto t0 = std::chrono::steady_clock::now();
    {
      staffdesk::TnTransacaoDeclaracao t;
      staffdesk::TnRaisGravacao g(kAnoBase);
      g.Gravar(rais, true);
      t.Commit();
    }
    auto t1 = std::chrono::steady_clock::now();
    const auto r1 = Linhas("RaisReg1Ins", "RAISREG1");
    const auto r2 = Linhas("RaisReg2Ins", "RAISREG2");
    // the yardstick: the same rows, one prepared statement per table
    auto t2 = std::chrono::steady_clock::now();
    {
      TTransacao t;
      ExecutarSQLDireto("DELETE FROM RAISREG1 WHERE ANOBASE = " + kAno);
      ExecutarSQLLote("RaisReg1Ins", r1);
      ExecutarSQLLote("RaisReg2Ins", r2);
      t.Commit();
    }
    auto t3 = std::chrono::steady_clock::now();
    // the Normal file through the screen
    ExecutarTelaBench("TnmoxDPRais", {{"pTipoArquivo", "1"}, {"AnoBase", kAno}, {"TipoRais", "2"},
                                      {"DataGerac", "15/01/" + std::to_string(kAnoBase + 1)}, {"pGerar", "2"},
                                      {"pGerarObrigadas", "0"},
                                      {"pConsidEntregue", "1"}, {"Empresas", "1"},
                                      {"PastaArq", amb.Pasta().string()}, {"pResponsavel", "1"},
                                      {"pResponsavelCPF", "2"}});
    auto t4 = std::chrono::steady_clock::now();
    std::string bytes;
    {
      std::ifstream f(amb.Pasta() / ("RAIS" + kAno + ".TXT"), std::ios::binary);
      std::stringstream s;
      s << f.rdbuf();
      bytes = s.str();
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
    // every employee's line written, or the timing means nothing
    if (bytes.size() / 586 < static_cast<std::size_t>(kEstabs * kPorEstab)) {
      state.SkipWithError("o arquivo da RAIS não tem as linhas dos empregados");
      return;
    }
    // the yardstick: one SELECT per table, the marks, the same lines
    auto t5 = std::chrono::steady_clock::now();
    {
      TTransacao t;
      auto e = ExecutarSQL("SELECT * FROM RAISREG1 WHERE ANOBASE = " + kAno + " ORDER BY CODIGOEMPRESA, INSCRESTAB");
      auto f = ExecutarSQL("SELECT * FROM RAISREG2 WHERE ANOBASE = " + kAno +
                           " ORDER BY CODIGOEMPRESA, INSCRESTAB, PISPASEP, DATAADMTRANSF");
      benchmark::DoNotOptimize(f->RecordCount());
      TnDMClientDataSet marcar("UPDATE RAISREG1 SET ENTREGUE = '1' WHERE ANOBASE = " + kAno + " AND CODIGOEMPRESA = "
                               ":CODIGOEMPRESA AND INSCRESTAB = :INSCRESTAB AND PREFIXOESTAB = :PREFIXOESTAB");
      for (e->First(); !e->Eof(); e->Next()) {
        marcar.Params().ParamByName("CODIGOEMPRESA").SetAsInteger(e->FieldByName("CODIGOEMPRESA")->AsInteger());
        marcar.Params().ParamByName("INSCRESTAB").SetAsLargeInt(e->FieldByName("INSCRESTAB")->AsLargeInt());
        marcar.Params().ParamByName("PREFIXOESTAB").SetAsString(e->FieldByName("PREFIXOESTAB")->AsString());
        marcar.Execute();
      }
      std::ofstream o(amb.Pasta() / ("RAIS" + kAno + "-regua.TXT"), std::ios::binary);
      for (std::size_t i = 0; i < bytes.size(); i += 586) o.write(bytes.data() + i, 586);
      t.Commit();
    }
    auto t6 = std::chrono::steady_clock::now();
    tTela += Ms(t0, t1);
    tBase += Ms(t2, t3);
    tArq += Ms(t3, t4);
    tArqBase += Ms(t5, t6);
    ++voltas;
  }
  state.counters["gravar_ms"] = tTela / voltas;
  state.counters["gravar_regua_ms"] = tBase / voltas;
  state.counters["gravar_razao"] = tBase > 0 ? tTela / tBase : 0;
  state.counters["arquivo_ms"] = tArq / voltas;
  state.counters["arquivo_regua_ms"] = tArqBase / voltas;
  state.counters["arquivo_razao"] = tArqBase > 0 ? tArq / tArqBase : 0;
}

void BM_RaisDeclaracaoFirebird(benchmark::State& state) { Gravar(state, TTipoCon::FireBird); }
void BM_RaisDeclaracaoPostgreSQL(benchmark::State& state) { Gravar(state, TTipoCon::PostgreSQL); }
BENCHMARK(BM_RaisDeclaracaoFirebird)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RaisDeclaracaoPostgreSQL)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
