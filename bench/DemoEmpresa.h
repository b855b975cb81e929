#pragma once
// The generated company of the benchmarks that run the host as the main job
// does: the demo data set in a fresh database, company 3 with N contracts
// copied in turn from the twelve demo contracts, and the host's command
// line. The program defines FOLHA_SOURCE_DIR, FOLHA_BIN and STAFFDESK_PLUGIN.
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Config.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlTexto.h"

namespace bench_demo {

namespace fs = std::filesystem;

// The demo data set, from its files, in one transaction.
inline void CarregarDemo() {
  std::vector<fs::path> arquivos;
  for (const auto& e :
       fs::directory_iterator(fs::path(pl::JuntoAoPrograma(FOLHA_SOURCE_DIR)) / "db" / "demo"))
    if (e.path().extension() == ".sql") arquivos.push_back(e.path());
  std::sort(arquivos.begin(), arquivos.end());
  pl::TTransacao t;
  for (const fs::path& a : arquivos) {
    std::ifstream f(a, std::ios::binary);
    std::stringstream texto;
    texto << f.rdbuf();
    for (const std::string& cmd : pl::SepararComandos(texto.str())) pl::ExecutarSQLDireto(cmd);
  }
  t.Commit();
}

// The demo contract company 3's contract k (from 1) copies: (k - 1) mod 12
// of either company.
inline std::pair<int, int> FormaDoContrato(int k) {
  static const std::array<std::pair<int, int>, 12> formas = {
      {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}}};
  return formas[(k - 1) % formas.size()];
}

// The SQL expression of the valid CPF (eleven digits, the two check digits
// of the federal revenue's rule) whose first nine digits are the integer
// expression `numero` (below 10^9), in either database's SQL.
inline std::string CpfDoNumero(const std::string& numero) {
  std::string digito[10];
  for (int k = 1, p = 100000000; k <= 9; ++k, p /= 10)
    digito[k] = "MOD((" + numero + ") / " + std::to_string(p) + ", 10)";
  auto soma = [&](int peso) {
    std::string s;
    for (int k = 1; k <= 9; ++k) s += (k > 1 ? " + " : "") + std::to_string(peso - k) + " * " + digito[k];
    return s;
  };
  // 11 - (s mod 11), 0 for 10 and 11: (10 s mod 11) mod 10.
  const std::string dv1 = "MOD(MOD(10 * (" + soma(11) + "), 11), 10)";
  const std::string dv2 = "MOD(MOD(10 * (" + soma(12) + " + 2 * " + dv1 + "), 11), 10)";
  return "LPAD(CAST(CAST(" + numero + " AS BIGINT) * 100 + 10 * " + dv1 + " + " + dv2 +
         " AS VARCHAR(11)), 11, '0')";
}

// Company 3, a copy of company 1's settings and periods, with the contracts
// listed in BENCHMAPA (NOVO, EMPRESA, CONTRATO): each with its person, work
// place, job, salary, schedule, union, dependants, leaves, events and
// acquisition periods. Run in this order in one transaction.
inline const std::vector<const char*>& ComandosEmpresa() {
  // Each person a CPF of its own, from its code: one CPF in many contracts
  // is what the run warns about, not what a company of the benchmarks is.
  static const std::string pessoas =
      "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC, DATANASC, SEXO, GRAUINSTR) "
      "SELECT 100000 + M.NOVO, P.NOMEFUNC, " +
      CpfDoNumero("200000000 + (100000 + M.NOVO)") +
      ", P.DATANASC, P.SEXO, P.GRAUINSTR FROM BENCHMAPA M "
      "JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = M.EMPRESA AND C.CODIGOFUNCCONTR = M.CONTRATO "
      "JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA";
  static const std::vector<const char*> comandos = {
      "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (3, 'Empresa de Medição Ltda')",
      "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, TIPOINSCR, INSCRFEDERAL, DATAINICIOATIV, "
      "CODIGOTABFERIADO) SELECT 3, 1, 'Empresa de Medição Ltda', TIPOINSCR, '11222333000181', "
      "DATAINICIOATIV, "
      "CODIGOTABFERIADO FROM ESTAB WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = 1",
      "INSERT INTO CFGEMPRESAMOX (CODIGOEMPRESA, PAGAFERIADO, PERDEDSRFALTAS, PGTOADMMENS, ESCALAMENSALHOR, "
      "SEPDSRMENS, FOLHAHORADIA, UTILVALETRANSP, UTILRATEIO, RATEIOGERENCIAL, UTILCALCPROF, UTILREFEICAO, "
      "PGTODEMMENS, SEPDSRHRMENSFER, SISTEMAANUIDADE, PAGAFASTMENSALISTA, GERARDEBITOFOLHACTR, "
      "UTILBENEFICIO, "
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
      "CODIGOIMPOSTO, PERCPARTEEMP, PERCPARTESAT, PERCPARTETERC, PERCACRESCFAP FROM GPS WHERE CODIGOEMPRESA "
      "= 1",
      "INSERT INTO EVENTOEMP (CODIGOEMPRESA, CODIGOEVENTO, DATAINICIAL, STATUS) SELECT 3, CODIGOEVENTO, "
      "DATAINICIAL, STATUS FROM EVENTOEMP WHERE CODIGOEMPRESA = 1",
      "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, "
      "DATAINICIALFOLHA, "
      "DATAFINALFOLHA, DATAPGTO, SEQ, POSSUIPARCELAMENTO) SELECT 3, CODIGOPERCALCULO, CODIGOTIPOCALC, "
      "COMPET, "
      "DATAINICIALFOLHA, DATAFINALFOLHA, DATAPGTO, SEQ, POSSUIPARCELAMENTO FROM PERIODOCALCULO "
      "WHERE CODIGOEMPRESA = 1",
      pessoas.c_str(),
      "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
      "DATADEM, CATEGORIA, CATEGESOCIAL, FORMACALCULO, DATAOPCAOFGTS, OPTANTEFGTS, RECEBE13SAL, RECEBEADTO, "
      "PERCADTO, PERPGTO) SELECT 3, M.NOVO, 100000 + M.NOVO, C.CODIGOTIPOCONTR, C.DATAADM, C.DATADEM, "
      "C.CATEGORIA, C.CATEGESOCIAL, C.FORMACALCULO, C.DATAOPCAOFGTS, C.OPTANTEFGTS, C.RECEBE13SAL, "
      "C.RECEBEADTO, C.PERCADTO, C.PERPGTO FROM BENCHMAPA M "
      "JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = M.EMPRESA AND C.CODIGOFUNCCONTR = M.CONTRATO",
      "INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN, "
      "TIPOTRANSF) "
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
      "FROM BENCHMAPA M JOIN FUNCSINDICATO S ON S.CODIGOEMPRESA = M.EMPRESA AND S.CODIGOFUNCCONTR = "
      "M.CONTRATO",
      "INSERT INTO DEPENDENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, NOMEDEPEND, DATANASC, "
      "PARENTESCO, "
      "IDADELIMSALFAM, IDADELIMIR, FORMACONTROLEIR) SELECT 3, M.NOVO, D.CODIGODEPEND, D.NOMEDEPEND, "
      "D.DATANASC, "
      "D.PARENTESCO, D.IDADELIMSALFAM, D.IDADELIMIR, D.FORMACONTROLEIR FROM BENCHMAPA M "
      "JOIN DEPENDENTE D ON D.CODIGOEMPRESA = M.EMPRESA AND D.CODIGOFUNCCONTR = M.CONTRATO",
      "INSERT INTO DEPENDPERIR (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, DATAINICIAL, DATAFINAL) "
      "SELECT 3, M.NOVO, D.CODIGODEPEND, D.DATAINICIAL, D.DATAFINAL FROM BENCHMAPA M "
      "JOIN DEPENDPERIR D ON D.CODIGOEMPRESA = M.EMPRESA AND D.CODIGOFUNCCONTR = M.CONTRATO",
      "INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT, DATATERMINO, "
      "PERDEDSR, PERDEFERIAS, PERDE13) SELECT 3, M.NOVO, A.DATAAFAST, A.SEQ, A.CODIGOSIT, A.DATATERMINO, "
      "A.PERDEDSR, A.PERDEFERIAS, A.PERDE13 FROM BENCHMAPA M "
      "JOIN AFASTAMENTO A ON A.CODIGOEMPRESA = M.EMPRESA AND A.CODIGOFUNCCONTR = M.CONTRATO",
      "INSERT INTO EVENTOFIXO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOEVENTO, SEQ, COMPETINICIAL, "
      "COMPETFINAL, "
      "REFEREVENTO, VALOREVENTO) SELECT 3, M.NOVO, F.CODIGOEVENTO, F.SEQ, F.COMPETINICIAL, F.COMPETFINAL, "
      "F.REFEREVENTO, F.VALOREVENTO FROM BENCHMAPA M "
      "JOIN EVENTOFIXO F ON F.CODIGOEMPRESA = M.EMPRESA AND F.CODIGOFUNCCONTR = M.CONTRATO",
      "INSERT INTO EVENTOVARIAVEL (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, SEQ, "
      "REFEREVENTO, VALOREVENTO) SELECT 3, M.NOVO, V.CODIGOPERCALCULO, V.CODIGOEVENTO, V.SEQ, V.REFEREVENTO, "
      "V.VALOREVENTO FROM BENCHMAPA M "
      "JOIN EVENTOVARIAVEL V ON V.CODIGOEMPRESA = M.EMPRESA AND V.CODIGOFUNCCONTR = M.CONTRATO",
      "INSERT INTO PERIODOAQUIS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, DATALIMPGTO, "
      "SITPERIODO) "
      "SELECT 3, M.NOVO, P.DATAINICIAL, P.DATAFINAL, P.DATALIMPGTO, P.SITPERIODO FROM BENCHMAPA M "
      "JOIN PERIODOAQUIS P ON P.CODIGOEMPRESA = M.EMPRESA AND P.CODIGOFUNCCONTR = M.CONTRATO",
  };
  return comandos;
}

// ComandosEmpresa for company `empresa` (3 on): the same rows under that
// code, its persons numbered from 100000 x (empresa - 2) on, so that the
// companies share none.
inline std::vector<std::string> ComandosEmpresa(int empresa) {
  const std::string e = std::to_string(empresa);
  const std::string pessoas = std::to_string(100000LL * (empresa - 2)) + " + M.NOVO";
  std::vector<std::string> r;
  for (const char* c : ComandosEmpresa()) {
    std::string t = c;
    for (const auto& [de, para] : {std::pair<std::string, std::string>{"SELECT 3,", "SELECT " + e + ","},
                                   {"VALUES (3,", "VALUES (" + e + ","},
                                   {"100000 + M.NOVO", pessoas}})
      for (auto p = t.find(de); p != std::string::npos; p = t.find(de, p + para.size())) t.replace(p, de.size(), para);
    r.push_back(std::move(t));
  }
  return r;
}

// Company 3 with `n` contracts (BENCHMAPA and ComandosEmpresa), committed.
inline void GerarEmpresa(int n) {
  {
    pl::TTransacao t;
    pl::ExecutarSQLDireto(
        "CREATE TABLE BENCHMAPA (NOVO INTEGER NOT NULL, EMPRESA INTEGER NOT NULL, CONTRATO INTEGER NOT NULL)");
    t.Commit();
  }
  pl::TTransacao t;
  std::vector<std::vector<pl::Variant>> mapa;
  mapa.reserve(n);
  for (int k = 1; k <= n; ++k) {
    const auto [empresa, contrato] = FormaDoContrato(k);
    mapa.push_back({k, empresa, contrato});
  }
  pl::ExecutarSQLLote("INSERT INTO BENCHMAPA (NOVO, EMPRESA, CONTRATO) VALUES (:N, :E, :C)", mapa);
  for (const char* c : ComandosEmpresa()) pl::ExecutarSQLDireto(c);
  t.Commit();
}

// A fresh database with the demo and companies 3 .. 2 + k of n contracts
// each; the connection left closed.
inline std::unique_ptr<pl::TBancoTeste> BancoComEmpresas(pl::TTipoCon tipo, int k, int n) {
  auto banco = pl::TBancoTeste::Novo(tipo);
  if (!banco) return banco;
  banco->Abrir();
  CarregarDemo();
  pl::ExecutarSQLDireto(
      "CREATE TABLE BENCHMAPA (NOVO INTEGER NOT NULL, EMPRESA INTEGER NOT NULL, CONTRATO INTEGER NOT NULL)");
  {
    pl::TTransacao t;
    std::vector<std::vector<pl::Variant>> mapa;
    for (int c = 1; c <= n; ++c) {
      const auto [empresa, contrato] = FormaDoContrato(c);
      mapa.push_back({pl::Variant(c), pl::Variant(empresa), pl::Variant(contrato)});
    }
    pl::ExecutarSQLLote("INSERT INTO BENCHMAPA (NOVO, EMPRESA, CONTRATO) VALUES (:N, :E, :C)", mapa);
    for (int e = 3; e < 3 + k; ++e)
      for (const std::string& c : ComandosEmpresa(e)) pl::ExecutarSQLDireto(c);
    t.Commit();
  }
  // Statistics as a live database has them, not those of an empty one.
  if (tipo == pl::TTipoCon::PostgreSQL)
    for (const char* t : {"FUNCPESSOA", "FUNCCONTRATO", "FUNCLOCAL", "FUNCSALARIO", "FUNCESCALA", "FUNCCARGO",
                          "FUNCSINDICATO", "DEPENDENTE", "DEPENDPERIR", "AFASTAMENTO", "EVENTOFIXO",
                          "EVENTOVARIAVEL", "PERIODOAQUIS", "EVENTOEMP", "PERIODOCALCULO"})
      pl::ExecutarSQLDireto(std::string("ANALYZE ") + t);
  pl::FecharConexao();
  return banco;
}

// The sizes of a bench: the comma-separated list of the variable, else the
// default.
inline std::vector<int> Tamanhos(const char* variavel, int padrao) {
  std::vector<int> r;
  if (const char* t = std::getenv(variavel); t && *t) {
    std::stringstream s(t);
    std::string parte;
    while (std::getline(s, parte, ','))
      if (!parte.empty()) r.push_back(std::stoi(parte));
  }
  if (r.empty()) r.push_back(padrao);
  return r;
}

struct TSaida {
  int Codigo = -1;
  std::string Out, Err;
};

// The host with `args`; `ambiente` goes before the program (variables).
inline TSaida Rodar(const std::string& args, const fs::path& pasta, const std::string& ambiente = {}) {
  const fs::path err = pasta / "stderr.txt";
  const std::string linha = ambiente + pl::JuntoAoPrograma(FOLHA_BIN) + " --plugin " +
                            pl::JuntoAoPrograma(STAFFDESK_PLUGIN) + " --out " + pasta.string() + " " + args +
                            " 2>" + err.string();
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
inline std::string MensagemDoRun(const std::string& json) {
  const std::string chave = "\"message\": \"";
  const auto p = json.find(chave);
  if (p == std::string::npos) return {};
  const auto ini = p + chave.size();
  return json.substr(ini, json.find('"', ini) - ini);
}

// The "... concluído." text of the run's notice tree with its time summary.
inline std::string ResumoDoRun(const std::string& json) {
  const auto p = json.find("concluído.");
  if (p == std::string::npos) return {};
  const auto ini = json.rfind('"', p);
  const auto fim = json.find('"', p);
  std::string r = json.substr(ini + 1, fim - ini - 1);
  for (std::string::size_type i; (i = r.find("\\r\\n")) != std::string::npos;) r.replace(i, 4, "; ");
  return r;
}

}  // namespace bench_demo
