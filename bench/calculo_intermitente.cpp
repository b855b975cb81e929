// The intermittent receipts of one convocation and month for 2,000 workers,
// created and calculated through the intermittent calculation screen (as the
// host runs it), beside the monthly payroll of 2,000 ordinary contracts of
// another company in the same database, through the payroll calculation
// screen. Both times and their ratio are printed (aim: at most 1.5), on the
// embedded Firebird and, when FOLHA_PG names a server, on PostgreSQL. With
// FOLHA_BENCH_DESPEJO set to a folder, the rows both runs wrote go there, one
// sorted text file per database, to compare the results of two builds.
// The processor time of this process in each run and its ratio are printed
// too: on a busy machine it varies less than the clock (on PostgreSQL it
// leaves out the server's share).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "bench/TempoProcessador.h"
#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/PluginLoader.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/builders/MergeUpsert.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Execucao.h"
#include "platform/ui/Dialogos.h"
#include "wagecore/tests/support/ConsultaHorasApoio.h"
#include "wagecore/tests/support/FabricaDadosFolha.h"

namespace {

constexpr int kContratos = 2000;
std::string gErro;

double Ms(std::chrono::steady_clock::time_point inicio) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio).count();
}

pl::Variant D(int a, int m, int d) { return pl::Variant::FromDate(pl::EncodeDate(a, m, d)); }

// Company 1: intermittent workers (category 111) linked to convocation 1 of
// January 2025 with 80 hours each; company 2: monthly employees with the
// period of January 2025. Both on the Monday-to-Friday schedule and job 1.
void Gerar() {
  teste::TFabricaDadosFolha f;
  f.Empresa({.Codigo = 1, .Nome = "Intermitentes"});
  f.Empresa({.Codigo = 2, .Nome = "Mensalistas", .Cnpj = "12345678000276"});
  for (const teste::TEventoTeste& e : std::vector<teste::TEventoTeste>{
           {1, "01.01.01.01", "Salário", 1, 1, 1, {1, 40}},
           {500, "98.02.01", "INSS", 80, 3, 3, {1, 40}},
           {501, "98.03.01", "IRRF", 81, 3, 3, {1, 40}},
           {502, "98.01.01", "FGTS", 82, 4, 3, {1, 40}},
           {5020, "99.01.01", "Líquido", 99, 4, 2, {1, 40}}})
    f.Evento(e);
  // The monthly salary as the demo pays it: the hours of the month (event 1)
  // priced at the contract salary's hour value (5002, base type 16). The
  // salary is subject to INSS, FGTS and IRRF, the INSS withheld comes out of
  // the IRRF base; FGTS and the net pay are of kind 4, out of the net pay.
  f.Evento({5002, "99.03.01.03", "Salário Contratual", 99, 4, 1, {1}});
  f.Periodo({.Empresa = 2, .Codigo = 1, .TipoCalc = 1, .Compet = pl::EncodeDate(2025, 1, 1)});
  teste::EscalaSemanal();
  const pl::Variant adm = D(2024, 1, 1);
  std::vector<std::vector<pl::Variant>> pessoas, contratos, historicos, salarios, vinculos, movimentos;
  int pessoa = 0;
  for (int empresa : {1, 2})
    for (int i = 1; i <= kContratos; ++i) {
      ++pessoa;
      pessoas.push_back({pessoa, "Pessoa " + std::to_string(pessoa), std::to_string(10000000000LL + pessoa)});
      contratos.push_back({empresa, i, pessoa, adm, empresa == 1 ? 111 : 101});
      historicos.push_back({empresa, i, adm});
      salarios.push_back({empresa, i, adm, empresa == 1 ? 5 : 1, empresa == 1 ? 20.0 : 3000.0});
      if (empresa == 1) {
        vinculos.push_back({i});
        movimentos.push_back({i});
      }
    }
  pl::ComecarTransacao();
  pl::ExecutarSQLDireto("INSERT INTO EVENTOBASE (CODIGOEVENTO, OPERADOR, CODIGOEVENTOBASE, CODIGOTIPO) "
                        "VALUES (1, 1, 5002, 16)");
  pl::ExecutarSQLDireto("UPDATE EVENTO SET INSSMENSAL = 1, INSSMENSALEMP = 1, FGTSMENSAL = 1, IRRFMENSAL = 1 "
                        "WHERE CODIGOEVENTO = 1");
  pl::ExecutarSQLDireto("UPDATE EVENTO SET IRRFMENSAL = -1 WHERE CODIGOEVENTO = 500");
  pl::ExecutarSQLDireto("INSERT INTO CARGO (CODIGOCARGO, DESCRCARGO, CBO) VALUES (1, 'Atendente', '421125')");
  pl::ExecutarSQLDireto("INSERT INTO CONVOCACAOINTERMITENTE (CODIGOEMPRESA, CODIGOCONVOCACAO, DATAINICIAL, DATAFINAL) "
                        "VALUES (1, 1, DATE '2025-01-01', DATE '2025-01-31')");
  for (const char* s : {"INSERT INTO SALARIOMINIMO (DATAINICIAL, VALOR) VALUES (DATE '2025-01-01', 1518.00)",
                        "INSERT INTO TABELAINSSPER (CODIGOTABINSS, DATAINICIAL, SALARIOMINIMO, SALARIOMINIMO2) "
                        "VALUES (1, DATE '2025-01-01', 1518.00, 1518.00)",
                        "INSERT INTO FAIXAINSS (CODIGOTABINSS, DATAINICIAL, LIMITEDE, LIMITEATE, ALIQUOTA, DEDUZIR) "
                        "VALUES (1, DATE '2025-01-01', 0, 8157.41, 7.5, 0)",
                        "INSERT INTO TABELAIRRF (DATAINICIAL, DEDUCAODEPEND, DEDUCAOSIMPLIFICADA, VALORMINRECOL, "
                        "VALORMINRECOL13) VALUES (DATE '2025-01-01', 189.59, 607.20, 10.00, 10.00)",
                        "INSERT INTO FAIXAIRRF (DATAINICIAL, TIPOALIQUOTA, LIMITEDE, LIMITEATE, ALIQUOTA, DEDUZIR) "
                        "VALUES (DATE '2025-01-01', 1, 0, 2259.20, 0, 0)",
                        "INSERT INTO FAIXAIRRF (DATAINICIAL, TIPOALIQUOTA, LIMITEDE, LIMITEATE, ALIQUOTA, DEDUZIR) "
                        "VALUES (DATE '2025-01-01', 1, 2259.21, 2826.65, 7.5, 169.44)",
                        "INSERT INTO FAIXAIRRF (DATAINICIAL, TIPOALIQUOTA, LIMITEDE, LIMITEATE, ALIQUOTA, DEDUZIR) "
                        "VALUES (DATE '2025-01-01', 1, 2826.66, 3751.05, 15, 381.44)",
                        "INSERT INTO FAIXAIRRF (DATAINICIAL, TIPOALIQUOTA, LIMITEDE, LIMITEATE, ALIQUOTA, DEDUZIR) "
                        "VALUES (DATE '2025-01-01', 1, 3751.06, 4664.68, 22.5, 662.77)",
                        "INSERT INTO FAIXAIRRF (DATAINICIAL, TIPOALIQUOTA, LIMITEDE, LIMITEATE, ALIQUOTA, DEDUZIR) "
                        "VALUES (DATE '2025-01-01', 1, 4664.69, NULL, 27.5, 896.00)",
                        "INSERT INTO CFGEMPRESAMOXOPCAO (CODIGOEMPRESA, DATAOPCAO, PORTEEMP, QUEBRAGPS) "
                        "VALUES (1, DATE '2010-03-01', 1, 0)",
                        "INSERT INTO CFGEMPRESAMOXOPCAO (CODIGOEMPRESA, DATAOPCAO, PORTEEMP, QUEBRAGPS) "
                        "VALUES (2, DATE '2010-03-01', 1, 0)"})
    pl::ExecutarSQLDireto(s);
  pl::ExecutarSQLLote("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC, DATANASC, SEXO, GRAUINSTR) "
                      "VALUES (:P, :N, :C, DATE '1990-06-15', 'M', '07')",
                      pessoas);
  pl::ExecutarSQLLote("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, "
                      "DATAADM, CATEGORIA, CATEGESOCIAL, FORMACALCULO, OPTANTEFGTS, RECEBE13SAL, RECEBEADTO, PERCADTO, "
                      "PERPGTO) VALUES (:E, :F, :P, 1, :A, 1, :C, 1, '1', '1', '0', 0, 1)",
                      contratos);
  pl::ExecutarSQLLote("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN, "
                      "TIPOTRANSF) VALUES (:E, :F, :A, 1, '01', 1)",
                      historicos);
  pl::ExecutarSQLLote("INSERT INTO FUNCCARGO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOCARGO) "
                      "VALUES (:E, :F, :A, 1)",
                      historicos);
  pl::ExecutarSQLLote("INSERT INTO FUNCESCALA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA) "
                      "VALUES (:E, :F, :A, 1)",
                      historicos);
  pl::ExecutarSQLLote("INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL) "
                      "VALUES (:E, :F, :A, 1, :T, :V)",
                      salarios);
  pl::ExecutarSQLLote("INSERT INTO FUNCCONTRINTERMITENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOCONVOCACAO, SITUACAO) "
                      "VALUES (1, :F, 1, 0)",
                      vinculos);
  pl::ExecutarSQLLote("INSERT INTO INTERMITENTEMOVIM (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOCONVOCACAO, COMPET, "
                      "CODIGOTIPOCALC, SEQRECIBOINTERMITENTE, CODIGOEVENTO, REFEREVENTO, VALOREVENTO) "
                      "VALUES (1, :F, 1, DATE '2025-01-01', 1, 1, 1, 4800, 1600)",
                      movimentos);
  pl::ComitarTransacao();
  // PostgreSQL: statistics of the inputs, as a live database has them (the
  // tables the runs write stay as they are). Without them the first run's
  // employee selection pays for the fresh load alone.
  if (pl::TipoConDoProcesso() == pl::TTipoCon::PostgreSQL)
    for (const char* t : {"FUNCPESSOA", "FUNCCONTRATO", "FUNCLOCAL", "FUNCCARGO", "FUNCESCALA", "FUNCSALARIO",
                          "FUNCCONTRINTERMITENTE", "INTERMITENTEMOVIM", "CONVOCACAOINTERMITENTE", "EVENTO"})
      pl::nDMConexao()->ExecuteDirect(std::string("ANALYZE ") + t);
}

// The contracts of `tabela` (with its condition) that have each of the
// calculated events: salary, INSS, IRRF, FGTS and the net pay, the salary,
// INSS, FGTS and net pay above zero.
int Contar(const std::string& tabela) {
  return pl::ExecutarSQL(
             "SELECT COUNT(*) FROM (SELECT CODIGOFUNCCONTR FROM " + tabela +
             " GROUP BY CODIGOFUNCCONTR HAVING SUM(CASE WHEN CODIGOEVENTO = 501 THEN 1 ELSE 0 END) = 1 AND "
             "SUM(CASE WHEN CODIGOEVENTO IN (1, 500, 502, 5020) AND VALOREVENTO > 0 THEN 1 ELSE 0 END) = 4) T")
      ->Fields(0)
      ->AsInteger();
}

// The rows the two runs wrote (the moment of recording left out), sorted.
void Despejar(const std::string& arquivo) {
  static const char* const kTabelas[] = {
      "RECIBOINTERMITENTE", "INTERMITENTEEVENTO", "DIATRABINTERMITENTE", "DIATRABINTERMITENTEDET",
      "FUNCCONTRINTERMHSCALC", "INTERMITENTERATEIO", "DEBITOFOLHA", "CREDITOFOLHA", "IRRFFOLHA",
      "CALCULOPROF", "CALCULOPENSAO", "MEMORIACALCULO", "CALCULOEVENTO", "FUNCPERCALCULO"};
  std::vector<std::string> linhas;
  for (const char* tabela : kTabelas) {
    auto ds = pl::ExecutarSQL(std::string("SELECT * FROM ") + tabela);
    for (ds->First(); !ds->Eof(); ds->Next()) {
      std::string linha = tabela;
      for (int i = 0; i < ds->FieldCount(); ++i) {
        const pl::TField* f = ds->Fields(i);
        if (f->FieldName().find("DATAHORA") != std::string::npos) continue;
        linha += "|" + f->FieldName() + "=" + (f->IsNull() ? std::string("null") : f->AsString());
      }
      linhas.push_back(std::move(linha));
    }
  }
  std::sort(linhas.begin(), linhas.end());
  std::ofstream saida(arquivo);
  for (const std::string& l : linhas) saida << l << '\n';
}

void CalculoIntermitente(benchmark::State& state, pl::TTipoCon tipo) {
  double gIntermitente = 0, gMensal = 0, gCpuIntermitente = 0, gCpuMensal = 0;
  for (auto _ : state) {
    auto banco = pl::TBancoTeste::Novo(tipo);
    if (!banco) {
      state.SkipWithError("FOLHA_PG não definido");
      return;
    }
    banco->Abrir();
    pl::TnModulo modulo = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    Gerar();
    pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
    auto inicio = std::chrono::steady_clock::now();
    double cpu = CpuMs();
    auto r = pl::ExecutarTela({"TnmoxDPCalculoIntermitente",
                               {{"CodigoEmpresa", "1"}, {"CodigoConvocacao", "1"}, {"Compet", "01/2025"},
                                {"DataPgto", "05/02/2025"}}});
    gIntermitente = Ms(inicio);
    gCpuIntermitente = CpuMs() - cpu;
    const int recibos = pl::ExecutarSQL("SELECT COUNT(*) FROM RECIBOINTERMITENTE")->Fields(0)->AsInteger();
    const int pagos = Contar("INTERMITENTEEVENTO WHERE CODIGOEMPRESA = 1");
    if (r.Codigo != pl::csConcluido || recibos != kContratos || pagos != kContratos) {
      gErro = "o cálculo intermitente falhou (" + std::to_string(recibos) + " recibos, " + std::to_string(pagos) +
              " trabalhadores com os eventos calculados): " + r.Mensagem;
      state.SkipWithError(gErro.c_str());
      break;
    }
    pl::SetarValorExternalVar("gCodigoEmpresa", "2");
    pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "2");
    pl::SetarValorExternalVar("gCodigoPerCalculo", "1");
    pl::SetarValorExternalVar("gCompetCalculo", "01/01/2025");
    inicio = std::chrono::steady_clock::now();
    cpu = CpuMs();
    // The period of the monthly run comes from the selection, as the clerk's
    // (and the demo's --selecao) gives it.
    pl::TnPedidoExecucao mensal;
    mensal.Tela = "TnmoxDPCalculo";
    mensal.Valores = {{"Empresas", "2"}};
    pl::TnRespostasDialogo::Instancia().SetPadrao(pl::TnRespostaPadrao::Sim);  // as `--yes`
    mensal.Selecao = {{"CodigoEmpresa", "2"}, {"CodigoPerCalculo", "1"}};
    r = pl::ExecutarTela(mensal);
    gMensal = Ms(inicio);
    gCpuMensal = CpuMs() - cpu;
    pl::TnRespostasDialogo::Instancia().SetPadrao(pl::TnRespostaPadrao::Nenhuma);
    const int calculados = pl::ExecutarSQL("SELECT COUNT(*) FROM FUNCPERCALCULO WHERE CODIGOEMPRESA = 2")
                               ->Fields(0)
                               ->AsInteger();
    const int pagosMensal = Contar("CALCULOEVENTO WHERE CODIGOEMPRESA = 2");
    if (r.Codigo != pl::csConcluido || calculados != kContratos || pagosMensal != kContratos) {
      gErro = "a folha mensal falhou (" + std::to_string(calculados) + " contratos calculados, " +
              std::to_string(pagosMensal) + " com os eventos calculados): " + r.Mensagem;
      state.SkipWithError(gErro.c_str());
      break;
    }
    if (const char* pasta = std::getenv("FOLHA_BENCH_DESPEJO"))
      Despejar(std::string(pasta) + (tipo == pl::TTipoCon::FireBird ? "/firebird.txt" : "/postgresql.txt"));
    pl::LimparExternalVars();
    pl::DescarregarPlugin(modulo);
    pl::FecharConexao();
  }
  state.counters["intermitente_ms"] = gIntermitente;
  state.counters["mensal_ms"] = gMensal;
  state.counters["razao"] = gMensal > 0 ? gIntermitente / gMensal : 0;
  state.counters["cpu_intermitente_ms"] = gCpuIntermitente;
  state.counters["cpu_mensal_ms"] = gCpuMensal;
  if (gMensal > 0)
    std::printf("%s, %d trabalhadores: recibos intermitentes e cálculo %.0f ms, folha mensal %.0f ms, razão %.2f "
                "(meta <= 1.5); processador deste processo %.0f ms e %.0f ms, razão %.2f\n",
                tipo == pl::TTipoCon::FireBird ? "Firebird" : "PostgreSQL", kContratos, gIntermitente, gMensal,
                gIntermitente / gMensal, gCpuIntermitente, gCpuMensal,
                gCpuMensal > 0 ? gCpuIntermitente / gCpuMensal : 0);
}

BENCHMARK_CAPTURE(CalculoIntermitente, firebird, pl::TTipoCon::FireBird)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CalculoIntermitente, postgresql, pl::TTipoCon::PostgreSQL)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (!gErro.empty()) {
    std::printf("interrompido: %s\n", gErro.c_str());
    return 1;
  }
  return 0;
}
