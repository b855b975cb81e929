// The monthly payroll of one company with N contracts (1,000 and 10,000)
// drawn in turn from the twelve demo contracts' shapes (salary kinds,
// dependants, apprentice, admission in the month, leave, fixed and variable
// events), in a fresh embedded database holding the demo data set. The
// payroll of June 2025 is calculated and recorded through the host's
// calculation screen, as the main job runs it; in the same run the rows it
// recorded are copied and inserted again directly through SOCI's bulk
// binding. Reported: employees per second, both times, their ratio, and the
// run's own time summary (loading of the cursors, the employee loop).
//
// While the run stops at a step not available yet, the benchmark reports
// that step's message and measures nothing.
#include <benchmark/benchmark.h>
#include <soci/firebird/soci-firebird.h>
#include <soci/soci.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Config.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlTexto.h"

namespace {

namespace fs = std::filesystem;
using namespace pl;

constexpr int kEmpresa = 3;
constexpr int kPeriodo = 2;  // June 2025

struct TMedida {
  double Geracao = 0, Calculo = 0, Direto = 0;  // ms
  double CpuCalculo = 0;                         // ms of processor time of the host running the calculation
  long Linhas = 0;
  std::string Resumo;  // the run's own time summary
  std::string Parada;  // message of a step not available yet
};
std::map<int, TMedida> medidas;

// Processor time (user and system) of the children waited for so far, in ms.
double CpuFilhos() {
  rusage u{};
  ::getrusage(RUSAGE_CHILDREN, &u);
  return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1000.0 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1000.0;
}

double Ms(std::chrono::steady_clock::time_point desde) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - desde).count();
}

// The demo data set, from its files, in one transaction.
void CarregarDemo() {
  std::vector<fs::path> arquivos;
  for (const auto& e : fs::directory_iterator(fs::path(pl::JuntoAoPrograma(FOLHA_SOURCE_DIR)) / "db" / "demo"))
    if (e.path().extension() == ".sql") arquivos.push_back(e.path());
  std::sort(arquivos.begin(), arquivos.end());
  TTransacao t;
  for (const fs::path& a : arquivos) {
    std::ifstream f(a, std::ios::binary);
    std::stringstream texto;
    texto << f.rdbuf();
    for (const std::string& cmd : SepararComandos(texto.str())) ExecutarSQLDireto(cmd);
  }
  t.Commit();
}

// Company 3, a copy of company 1's settings and June period, with `n`
// contracts: contract k copies demo contract (k - 1) mod 12 of either
// company, with its person, work place, job, salary, schedule, union,
// dependants, leaves and events.
void Gerar(soci::session& sql, int n) {
  static const std::array<std::pair<int, int>, 12> formas = {
      {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}}};
  {
    soci::transaction t(sql);
    sql << "CREATE TABLE BENCHMAPA (NOVO INTEGER NOT NULL, EMPRESA INTEGER NOT NULL, CONTRATO INTEGER NOT NULL)";
    t.commit();
  }
  soci::transaction t(sql);
  std::vector<int> novo(n), empresa(n), contrato(n);
  for (int k = 0; k < n; ++k) {
    novo[k] = k + 1;
    empresa[k] = formas[k % formas.size()].first;
    contrato[k] = formas[k % formas.size()].second;
  }
  sql << "INSERT INTO BENCHMAPA (NOVO, EMPRESA, CONTRATO) VALUES (:N, :E, :C)", soci::use(novo),
      soci::use(empresa), soci::use(contrato);
  const char* comandos[] = {
      "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (3, 'Empresa de Medição Ltda')",
      "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, TIPOINSCR, INSCRFEDERAL, DATAINICIOATIV, "
      "CODIGOTABFERIADO) SELECT 3, 1, 'Empresa de Medição Ltda', TIPOINSCR, '11222333000181', DATAINICIOATIV, "
      "CODIGOTABFERIADO FROM ESTAB WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = 1",
      "INSERT INTO CFGEMPRESAMOX (CODIGOEMPRESA, PAGAFERIADO, PERDEDSRFALTAS, PGTOADMMENS, ESCALAMENSALHOR, "
      "SEPDSRMENS, FOLHAHORADIA, UTILVALETRANSP, UTILRATEIO, RATEIOGERENCIAL, UTILCALCPROF, UTILREFEICAO, "
      "PGTODEMMENS, SEPDSRHRMENSFER, SISTEMAANUIDADE, PAGAFASTMENSALISTA, GERARDEBITOFOLHACTR, UTILBENEFICIO, "
      "UTILFAIXAREMUN, CONSIDERAREDUCAO13MEDIA, CONTABILIZA) SELECT 3, PAGAFERIADO, PERDEDSRFALTAS, "
      "PGTOADMMENS, ESCALAMENSALHOR, SEPDSRMENS, FOLHAHORADIA, UTILVALETRANSP, UTILRATEIO, RATEIOGERENCIAL, "
      "UTILCALCPROF, UTILREFEICAO, PGTODEMMENS, SEPDSRHRMENSFER, SISTEMAANUIDADE, PAGAFASTMENSALISTA, "
      "GERARDEBITOFOLHACTR, UTILBENEFICIO, UTILFAIXAREMUN, CONSIDERAREDUCAO13MEDIA, CONTABILIZA "
      "FROM CFGEMPRESAMOX WHERE CODIGOEMPRESA = 1",
      "INSERT INTO CFGESTABMOX (CODIGOEMPRESA, CODIGOESTAB, CODIGOTABGPS) VALUES (3, 1, 1)",
      "INSERT INTO CFGEMPRESAMOXOPCAO (CODIGOEMPRESA, DATAOPCAO, PORTEEMP, QUEBRAGPS) SELECT 3, DATAOPCAO, "
      "PORTEEMP, QUEBRAGPS FROM CFGEMPRESAMOXOPCAO WHERE CODIGOEMPRESA = 1",
      "INSERT INTO GPS (CODIGOEMPRESA, CODIGOTABGPS, DATAINICIAL, CODIGOFPAS, CODIGOIMPOSTO, PERCPARTEEMP, "
      "PERCPARTESAT, PERCPARTETERC, PERCACRESCFAP) SELECT 3, CODIGOTABGPS, DATAINICIAL, CODIGOFPAS, "
      "CODIGOIMPOSTO, PERCPARTEEMP, PERCPARTESAT, PERCPARTETERC, PERCACRESCFAP FROM GPS WHERE CODIGOEMPRESA = 1",
      "INSERT INTO EVENTOEMP (CODIGOEMPRESA, CODIGOEVENTO, DATAINICIAL, STATUS) SELECT 3, CODIGOEVENTO, "
      "DATAINICIAL, STATUS FROM EVENTOEMP WHERE CODIGOEMPRESA = 1",
      "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, "
      "DATAFINALFOLHA, DATAPGTO, SEQ, POSSUIPARCELAMENTO) SELECT 3, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, "
      "DATAINICIALFOLHA, DATAFINALFOLHA, DATAPGTO, SEQ, POSSUIPARCELAMENTO FROM PERIODOCALCULO "
      "WHERE CODIGOEMPRESA = 1",
      "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC, DATANASC, SEXO, GRAUINSTR) "
      "SELECT 100000 + M.NOVO, P.NOMEFUNC, P.CPFFUNC, P.DATANASC, P.SEXO, P.GRAUINSTR FROM BENCHMAPA M "
      "JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = M.EMPRESA AND C.CODIGOFUNCCONTR = M.CONTRATO "
      "JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA",
      "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
      "DATADEM, CATEGORIA, CATEGESOCIAL, FORMACALCULO, DATAOPCAOFGTS, OPTANTEFGTS, RECEBE13SAL, RECEBEADTO, "
      "PERCADTO, PERPGTO) SELECT 3, M.NOVO, 100000 + M.NOVO, C.CODIGOTIPOCONTR, C.DATAADM, C.DATADEM, "
      "C.CATEGORIA, C.CATEGESOCIAL, C.FORMACALCULO, C.DATAOPCAOFGTS, C.OPTANTEFGTS, C.RECEBE13SAL, "
      "C.RECEBEADTO, C.PERCADTO, C.PERPGTO FROM BENCHMAPA M "
      "JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = M.EMPRESA AND C.CODIGOFUNCCONTR = M.CONTRATO",
      "INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN, TIPOTRANSF) "
      "SELECT 3, M.NOVO, L.DATATRANSF, 1, L.CLASSIFORGAN, L.TIPOTRANSF FROM BENCHMAPA M "
      "JOIN FUNCLOCAL L ON L.CODIGOEMPRESA = M.EMPRESA AND L.CODIGOFUNCCONTR = M.CONTRATO",
      "INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL) "
      "SELECT 3, M.NOVO, S.DATAINICIAL, S.SEQ, S.TIPOSALARIO, S.VALORSAL FROM BENCHMAPA M "
      "JOIN FUNCSALARIO S ON S.CODIGOEMPRESA = M.EMPRESA AND S.CODIGOFUNCCONTR = M.CONTRATO",
      "INSERT INTO FUNCESCALA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA) "
      "SELECT 3, M.NOVO, S.DATAINICIAL, S.CODIGOESCALA FROM BENCHMAPA M "
      "JOIN FUNCESCALA S ON S.CODIGOEMPRESA = M.EMPRESA AND S.CODIGOFUNCCONTR = M.CONTRATO",
      "INSERT INTO FUNCCARGO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOCARGO) "
      "SELECT 3, M.NOVO, S.DATAINICIAL, S.CODIGOCARGO FROM BENCHMAPA M "
      "JOIN FUNCCARGO S ON S.CODIGOEMPRESA = M.EMPRESA AND S.CODIGOFUNCCONTR = M.CONTRATO",
      "INSERT INTO FUNCSINDICATO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOSIND, DESCMENSSIND, "
      "DESCCONTRIBSIND) SELECT 3, M.NOVO, S.DATAINICIAL, S.CODIGOSIND, S.DESCMENSSIND, S.DESCCONTRIBSIND "
      "FROM BENCHMAPA M JOIN FUNCSINDICATO S ON S.CODIGOEMPRESA = M.EMPRESA AND S.CODIGOFUNCCONTR = M.CONTRATO",
      "INSERT INTO DEPENDENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, NOMEDEPEND, DATANASC, PARENTESCO, "
      "IDADELIMSALFAM, IDADELIMIR, FORMACONTROLEIR) SELECT 3, M.NOVO, D.CODIGODEPEND, D.NOMEDEPEND, D.DATANASC, "
      "D.PARENTESCO, D.IDADELIMSALFAM, D.IDADELIMIR, D.FORMACONTROLEIR FROM BENCHMAPA M "
      "JOIN DEPENDENTE D ON D.CODIGOEMPRESA = M.EMPRESA AND D.CODIGOFUNCCONTR = M.CONTRATO",
      "INSERT INTO DEPENDPERIR (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, DATAINICIAL, DATAFINAL) "
      "SELECT 3, M.NOVO, D.CODIGODEPEND, D.DATAINICIAL, D.DATAFINAL FROM BENCHMAPA M "
      "JOIN DEPENDPERIR D ON D.CODIGOEMPRESA = M.EMPRESA AND D.CODIGOFUNCCONTR = M.CONTRATO",
      "INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT, DATATERMINO, "
      "PERDEDSR, PERDEFERIAS, PERDE13) SELECT 3, M.NOVO, A.DATAAFAST, A.SEQ, A.CODIGOSIT, A.DATATERMINO, "
      "A.PERDEDSR, A.PERDEFERIAS, A.PERDE13 FROM BENCHMAPA M "
      "JOIN AFASTAMENTO A ON A.CODIGOEMPRESA = M.EMPRESA AND A.CODIGOFUNCCONTR = M.CONTRATO",
      "INSERT INTO EVENTOFIXO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOEVENTO, SEQ, COMPETINICIAL, COMPETFINAL, "
      "REFEREVENTO, VALOREVENTO) SELECT 3, M.NOVO, F.CODIGOEVENTO, F.SEQ, F.COMPETINICIAL, F.COMPETFINAL, "
      "F.REFEREVENTO, F.VALOREVENTO FROM BENCHMAPA M "
      "JOIN EVENTOFIXO F ON F.CODIGOEMPRESA = M.EMPRESA AND F.CODIGOFUNCCONTR = M.CONTRATO",
      "INSERT INTO EVENTOVARIAVEL (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, SEQ, "
      "REFEREVENTO, VALOREVENTO) SELECT 3, M.NOVO, V.CODIGOPERCALCULO, V.CODIGOEVENTO, V.SEQ, V.REFEREVENTO, "
      "V.VALOREVENTO FROM BENCHMAPA M "
      "JOIN EVENTOVARIAVEL V ON V.CODIGOEMPRESA = M.EMPRESA AND V.CODIGOFUNCCONTR = M.CONTRATO",
  };
  for (const char* c : comandos) sql << c;
  t.commit();
}

struct TSaida {
  int Codigo = -1;
  std::string Out, Err;
};

TSaida Rodar(const std::string& args, const fs::path& pasta) {
  const fs::path err = pasta / "stderr.txt";
  const std::string linha = pl::JuntoAoPrograma(FOLHA_BIN) + " --plugin " + pl::JuntoAoPrograma(STAFFDESK_PLUGIN) + " --out " + pasta.string() +
                            " " + args + " 2>" + err.string();
  TSaida s;
  FILE* p = ::popen(linha.c_str(), "r");
  if (!p) return s;
  std::array<char, 4096> buf;
  size_t n;
  while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) s.Out.append(buf.data(), n);
  const int st = ::pclose(p);
  s.Codigo = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  std::ifstream f(err, std::ios::binary);
  std::stringstream t;
  t << f.rdbuf();
  s.Err = t.str();
  return s;
}

// The failure message of the run's JSON result.
std::string MensagemDoRun(const std::string& json) {
  const std::string chave = "\"message\": \"";
  const auto p = json.find(chave);
  if (p == std::string::npos) return {};
  const auto ini = p + chave.size();
  return json.substr(ini, json.find('"', ini) - ini);
}

// The "... concluído." text of the run's notice tree with its time summary.
std::string ResumoDoRun(const std::string& json) {
  const auto p = json.find("concluído.");
  if (p == std::string::npos) return {};
  const auto ini = json.rfind('"', p);
  const auto fim = json.find('"', p);
  std::string r = json.substr(ini + 1, fim - ini - 1);
  for (std::string::size_type i; (i = r.find("\\r\\n")) != std::string::npos;) r.replace(i, 4, "; ");
  return r;
}

void Folha(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  TMedida& m = medidas[n];
  for (auto _ : state) {
    auto banco = TBancoTeste::Novo(TTipoCon::FireBird);
    banco->Abrir();
    const TConfigConexao cfg = banco->Config();
    auto inicio = std::chrono::steady_clock::now();
    CarregarDemo();
    FecharConexao();
    {
      soci::session sql(soci::firebird, cfg.TextoConexao());
      Gerar(sql, n);
      int contratos = 0;
      sql << "SELECT COUNT(*) FROM FUNCCONTRATO WHERE CODIGOEMPRESA = :E", soci::into(contratos), soci::use(kEmpresa);
      if (contratos != n) {
        state.SkipWithError("a geração não criou os contratos pedidos");
        break;
      }
    }
    m.Geracao = Ms(inicio);

    // Calculation and recording, as the clerk's menu action runs them.
    const fs::path pasta = fs::path(cfg.Banco).parent_path();
    inicio = std::chrono::steady_clock::now();
    const double cpuAntes = CpuFilhos();
    const TSaida s = Rodar("--json run TnmoxDPCalculo --db fb:" + cfg.Banco + " --selecao CodigoEmpresa=" +
                               std::to_string(kEmpresa) + " --selecao CodigoPerCalculo=" +
                               std::to_string(kPeriodo) + " --yes",
                           pasta);
    m.Calculo = Ms(inicio);
    m.CpuCalculo = CpuFilhos() - cpuAntes;
    if (s.Codigo != 0) {
      m.Parada = MensagemDoRun(s.Out);
      if (m.Parada.empty()) m.Parada = s.Err;
      if (m.Parada.find("não disponível ainda") != std::string::npos) {
        state.SkipWithError(("o cálculo para numa etapa não disponível: " + m.Parada).c_str());
      } else {
        state.SkipWithError(("o cálculo falhou: " + m.Parada).c_str());
      }
      break;
    }
    m.Resumo = ResumoDoRun(s.Out);

    // The rows it recorded, copied and inserted again under another period
    // code through SOCI's bulk binding.
    soci::session sql(soci::firebird, cfg.TextoConexao());
    int total = 0;
    sql << "SELECT COUNT(*) FROM CALCULOEVENTO WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P",
        soci::into(total), soci::use(kEmpresa), soci::use(kPeriodo);
    m.Linhas = total;
    std::vector<int> empresa(total), contrato(total), periodo(total), evento(total);
    std::vector<double> base(total), referencia(total), valor(total);
    std::vector<soci::indicator> indBase(total), indRef(total), indValor(total);
    if (total > 0) {
      sql << "SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, BASEEVENTO, REFEREVENTO, "
             "VALOREVENTO FROM CALCULOEVENTO WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P",
          soci::into(empresa), soci::into(contrato), soci::into(periodo), soci::into(evento),
          soci::into(base, indBase), soci::into(referencia, indRef), soci::into(valor, indValor),
          soci::use(kEmpresa), soci::use(kPeriodo);
      std::fill(periodo.begin(), periodo.end(), 1);
      inicio = std::chrono::steady_clock::now();
      soci::transaction tr(sql);
      sql << "INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, "
             "BASEEVENTO, REFEREVENTO, VALOREVENTO) VALUES (:A, :B, :C, :D, :E, :F, :G)",
          soci::use(empresa), soci::use(contrato), soci::use(periodo), soci::use(evento), soci::use(base, indBase),
          soci::use(referencia, indRef), soci::use(valor, indValor);
      tr.commit();
      m.Direto = Ms(inicio);
    }
  }
  state.counters["funcionarios/s"] = m.Calculo > 0 && m.Parada.empty() ? n / (m.Calculo / 1000) : 0;
}

BENCHMARK(Folha)->Arg(1000)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  for (const auto& [n, m] : medidas) {
    std::printf("%d contratos: geração %.0f ms", n, m.Geracao);
    if (!m.Parada.empty()) {
      std::printf(", cálculo interrompido após %.0f ms: %s\n", m.Calculo, m.Parada.c_str());
      continue;
    }
    std::printf(", cálculo e gravação %.0f ms (%.0f funcionários/s), %ld linhas gravadas, inserção direta %.0f ms",
                m.Calculo, n / (m.Calculo / 1000), m.Linhas, m.Direto);
    if (m.Direto > 0) std::printf(", razão %.2f", m.Calculo / m.Direto);
    std::printf(", processador do cálculo %.0f ms", m.CpuCalculo);
    std::printf("\n  tempo do cálculo: %s\n", m.Resumo.c_str());
  }
  pl::FecharConexao();
  return 0;
}
