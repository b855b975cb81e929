#include "wagecore/run-and-flow/nmoxOControleCalculo.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Interrupcao.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/Processo.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/EsperaTrava.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/MarcaCalculo.h"
#include "platform/db/SqlFiltros.h"
#include "platform/db/VersaoLinha.h"

namespace {

// First key of the advisory locks of the marks (PostgreSQL); the second is
// the company.
constexpr int kChaveTrava = 0x464F4C48;

int UsuarioAtual() {
  const pl::TnDMConexao* con = pl::nDMConexao();
  if (con == nullptr) throw pl::Exception("Sem conexão com o banco de dados.");
  return con->CodigoUsuario();
}

bool EhPostgreSQL(const pl::TnDMConexao* con) {
  return con != nullptr && con->PegarTipoCon() == pl::TTipoCon::PostgreSQL;
}

// Another transaction changed the row first (Firebird: deadlock, lock or
// update conflict; PostgreSQL: serialization failure, deadlock, lock not
// available).
bool ConflitoDeMarca(const pl::EDatabaseError& e) {
  const long c = e.Codigo();
  const std::string& estado = e.SQLState();
  return c == 335544336 || c == 335544345 || c == 335545096 || estado == "40001" || estado == "40P01" ||
         estado == "55P03";
}

// Runs `corpo` in a transaction of its own: committed, or rolled back and
// raised again.
template <class F>
void EmTransacao(F&& corpo) {
  pl::TTransacao transacao;
  corpo();
  transacao.Commit();
}

// The session's advisory lock of the company's mark: taken (true) or held
// by another session.
bool TentarTrava(pl::TnDMConexao* con, int empresa) {
  auto ds = pl::ExecutarSQL("select case when pg_try_advisory_lock(" + std::to_string(kChaveTrava) + ", " +
                                std::to_string(empresa) + ") then 1 else 0 end",
                            pl::Variant(), true, false, -1, {}, con);
  return ds->Fields(0)->AsInteger() == 1;
}

void SoltarTrava(pl::TnDMConexao* con, int empresa) {
  pl::ExecutarSQL("select case when pg_advisory_unlock(" + std::to_string(kChaveTrava) + ", " +
                      std::to_string(empresa) + ") then 1 else 0 end",
                  pl::Variant(), true, false, -1, {}, con);
}

// A release (or a clean-up of an abandoned mark) lets go of the lock a
// moment after its commit: a short wait covers it.
bool TravarComEspera(pl::TnDMConexao* con, int empresa) {
  for (int tentativa = 0;; ++tentativa) {
    if (TentarTrava(con, empresa)) return true;
    if (tentativa == 20) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
}

const char kLimparMarca[] =
    "CodigoUsuarioCalculando = null, UsuarioSistemaCalculando = null, MaquinaCalculando = null, "
    "ProcessoCalculando = null, InicioCalculando = null, IdCalculoCalculando = null ";

// Companies whose mark a screen's work of this process holds, with how many
// works hold each.
std::mutex gTrabalhoMutex;
std::map<int, int>& Trabalhos() {
  static std::map<int, int> m;
  return m;
}

std::vector<std::int64_t> EmpresasDoTrabalho() {
  const std::lock_guard<std::mutex> l(gTrabalhoMutex);
  std::vector<std::int64_t> r;
  for (const auto& [empresa, n] : Trabalhos())
    if (n > 0) r.push_back(empresa);
  return r;
}

// " and not (CodigoEmpresa in the companies of this process's works)", or
// nothing when there are none.
std::string ForaDoTrabalho(const std::string& coluna) {
  const std::vector<std::int64_t> e = EmpresasDoTrabalho();
  if (e.empty()) return {};
  return " and not (1 = 1 " + pl::FilterInterval(coluna, pl::MontarInclusao(e)) + ")";
}

const char kEmpresaEmCalculo[] = "Há outro usuário efetuando cálculo na empresa neste momento.";

// The refusal of a work over the marks found, naming their holders.
std::string Recusa(const TnControleCalculo& controle,
                   const std::string& desfecho = "Operação abortada: nada foi alterado.") {
  return controle.CabecalhoBloqueio() + " " +
         pl::StringReplace(controle.EmpresasBloqueadasStr(), "\r\n", " ") + ". " + desfecho;
}

// Whom a statement of this program waits for, when the programs holding
// its rows hold calculation marks: each holder, its work and companies.
std::string DescreverQuemSegura(const std::vector<pl::TProgramaQueSegura>& programas,
                                const pl::TConsultaEspera& consultar) {
  std::string r;
  for (const pl::TProgramaQueSegura& p : programas) {
    if (p.Processo <= 0) continue;
    const auto linhas = consultar(
        "select c.CodigoEmpresa, c.CodigoUsuarioCalculando, u.NomeUsuario, c.UsuarioSistemaCalculando, "
        "c.InicioCalculando, c.IdCalculoCalculando from CfgEmpresaMox c left join usuario u on u.CodigoUsuario = "
        "c.CodigoUsuarioCalculando where c.CodigoUsuarioCalculando is not null and c.ProcessoCalculando = :P1 and "
        "c.MaquinaCalculando = :P2 order by 1",
        {pl::Variant(p.Processo), pl::Variant(p.Maquina)});
    if (linhas.empty()) continue;
    TnEmpresaCalulo e;
    e.CodigoUsuario = linhas[0][1].AsInteger();
    e.NomeUsuario = linhas[0][2].IsClear() ? "" : linhas[0][2].AsString();
    e.LoginUsuario = linhas[0][3].IsClear() ? "" : linhas[0][3].AsString();
    e.Maquina = p.Maquina;
    e.Processo = p.Processo;
    e.Inicio = linhas[0][4].IsClear() ? 0 : linhas[0][4].AsDateTime();
    std::string empresas;
    for (const auto& l : linhas) empresas += (empresas.empty() ? "" : ", ") + std::to_string(l[0].AsInteger());
    r += (r.empty() ? "" : "; ") + e.Titular() + ", executando " +
         pl::NomeTrabalhoDaMarca(linhas[0][5].IsClear() ? 0 : linhas[0][5].AsInt64()) +
         (linhas.size() > 1 ? " nas empresas " : " na empresa ") + empresas;
  }
  return r;
}

const bool kDescricaoRegistrada = (pl::DefinirDescricaoQuemSegura(&DescreverQuemSegura), true);

}  // namespace

std::string NomeTrabalhoMarca(TnTrabalhoMarca trabalho) {
  return pl::NomeTrabalhoDaMarca(-static_cast<long long>(trabalho));
}

std::string TnEmpresaCalulo::Titular() const {
  std::string r =
      "Usuário: " + std::to_string(CodigoUsuario) + "-" + (NomeUsuario.empty() ? LoginUsuario : NomeUsuario);
  // The web's clerk reads who and since when: the server's account, machine
  // and process are nothing to the clerk.
  if (pl::EhHttpExe())
    return Inicio != 0 ? r + " (início " + pl::FormatDateTime("dd/mm/yyyy hh:nn:ss", Inicio) + ")" : r;
  if (Processo <= 0) return r;
  r += " (";
  if (!NomeUsuario.empty() && !LoginUsuario.empty() && LoginUsuario != NomeUsuario)
    r += "login " + LoginUsuario + ", ";
  r += "máquina " + Maquina + ", processo " + std::to_string(Processo);
  if (Inicio != 0) r += ", início " + pl::FormatDateTime("dd/mm/yyyy hh:nn:ss", Inicio);
  return r + ")";
}

TnControleCalculo::TnControleCalculo(const std::string& empresas) { SetEmpresas(empresas); }

TnControleCalculo::~TnControleCalculo() { SoltarTravas(); }

void TnControleCalculo::SetEmpresas(const std::string& empresas) {
  FEmpresas = empresas;
  VerificarEmpresas();
}

void TnControleCalculo::LerMarcas() {
  // A mark whose user has no register row is a mark all the same.
  auto ds = pl::ExecutarSQL(
      " Select C.CodigoEmpresa       , c.CodigoUsuarioCalculando       , u.NomeUsuario "
      "      , C.UsuarioSistemaCalculando, C.MaquinaCalculando, C.ProcessoCalculando, C.InicioCalculando "
      "      , C.IdCalculoCalculando "
      " from CfgEmpresaMox C  left join usuario u on u.CodigoUsuario = c.CodigoUsuarioCalculando "
      " where not C.CodigoUsuarioCalculando is null " +
      pl::FilterInterval("C.CodigoEmpresa", FEmpresas) +
      " Order By 2, coalesce(C.MaquinaCalculando, ''), coalesce(C.ProcessoCalculando, 0), 1");
  FEmpresasBloqueadas.clear();
  for (ds->First(); !ds->Eof(); ds->Next()) {
    TnEmpresaCalulo e;
    e.CodigoEmpresa = ds->Fields(0)->AsInteger();
    e.CodigoUsuario = ds->Fields(1)->AsInteger();
    e.NomeUsuario = ds->Fields(2)->AsString();
    e.LoginUsuario = ds->Fields(3)->AsString();
    e.Maquina = ds->Fields(4)->AsString();
    e.Processo = ds->Fields(5)->IsNull() ? 0 : ds->Fields(5)->AsInteger();
    e.Inicio = ds->Fields(6)->IsNull() ? 0 : ds->Fields(6)->AsDateTime();
    e.IdCalculo = ds->Fields(7)->IsNull() ? 0 : ds->Fields(7)->AsInteger();
    // The mark of a work of this very process: the work's own calculation
    // goes on under it.
    if (e.Processo == pl::ProcessoAtual() && e.Maquina == pl::NomeMaquina() &&
        TnMarcaCalculoTrabalho::MarcadaPeloTrabalho(e.CodigoEmpresa))
      continue;
    FEmpresasBloqueadas.push_back(std::move(e));
  }
}

void TnControleCalculo::VerificarEmpresas() {
  FMarcasAbandonadas.clear();
  // Read again after clearing: another run may have cleared or taken the
  // company meanwhile.
  for (int leitura = 0;; ++leitura) {
    LerMarcas();
    if (leitura == 2) return;
    bool limpou = false;
    for (const TnEmpresaCalulo& e : std::vector<TnEmpresaCalulo>(FEmpresasBloqueadas)) {
      if (!MarcaAbandonada(e)) continue;
      LimparMarcaAbandonada(e);
      limpou = true;
    }
    if (!limpou) return;
  }
}

bool TnControleCalculo::MarcaAbandonada(const TnEmpresaCalulo& e) const {
  // Who holds the mark is not known: it stays.
  if (e.Processo <= 0 || e.Maquina.empty()) return false;
  const bool aqui = e.Maquina == pl::NomeMaquina();
  if (aqui && (e.Processo == pl::ProcessoAtual() || pl::ProcessoExiste(e.Processo, e.Inicio))) return false;
  // PostgreSQL: the holder's session lock decides (LimparMarcaAbandonada),
  // also for another machine. Firebird: nothing tells about another machine.
  return EhPostgreSQL(pl::nDMConexao()) || aqui;
}

void TnControleCalculo::LimparMarcaAbandonada(const TnEmpresaCalulo& e) {
  pl::TnDMConexao* con = pl::nDMConexao();
  const bool pg = EhPostgreSQL(con);
  if (pg && !TentarTrava(con, e.CodigoEmpresa)) return;  // its session is still open
  std::int64_t linhas = 0;
  try {
    EmTransacao([&] {
      // Only that very mark: another run may have cleared or replaced it.
      linhas = pl::ExecutarSQLDireto(
          std::string("update cfgempresamox set ") + kLimparMarca +
              " where CodigoEmpresa = :EMPRESA and CodigoUsuarioCalculando = :USUARIO "
              " and MaquinaCalculando = :MAQUINA and ProcessoCalculando = :PROCESSO "
              " and coalesce(IdCalculoCalculando, 0) = :IDCALCULO",
          pl::VarArrayOf({e.CodigoEmpresa, e.CodigoUsuario, e.Maquina, e.Processo, e.IdCalculo}));
      if (linhas > 0 && e.IdCalculo > 0)
        // With the rows of a group of the vacation provision in days (the id negated).
        pl::ExecutarSQLDireto("delete from CLCFOLHA where IDCALCULO in (" + std::to_string(e.IdCalculo) + ", " +
                              std::to_string(-e.IdCalculo) + ")");
    });
  } catch (const pl::EDatabaseError& erro) {
    if (pg) SoltarTrava(con, e.CodigoEmpresa);
    // Another run is clearing it at the same moment.
    if (!ConflitoDeMarca(erro)) throw;
    return;
  } catch (...) {
    if (pg) SoltarTrava(con, e.CodigoEmpresa);
    throw;
  }
  if (pg) SoltarTrava(con, e.CodigoEmpresa);
  if (linhas > 0)
    FMarcasAbandonadas.emplace_back(
        e.CodigoEmpresa, "A marca de cálculo da empresa " + std::to_string(e.CodigoEmpresa) +
                             " foi removida: " +
                             (e.Trabalho() == TnTrabalhoMarca::Nenhum ? std::string("o cálculo")
                                                                      : NomeTrabalhoMarca(e.Trabalho())) +
                             " que a deixou não está mais em execução. " + e.Titular());
}

std::string TnControleCalculo::EmpresasBloqueadasStr() const {
  std::string r;
  std::string anterior;
  for (const TnEmpresaCalulo& e : FEmpresasBloqueadas) {
    const std::string titular = e.Titular();
    if (!r.empty() && titular != anterior) r += "]\r\n";
    if (!r.empty() && titular == anterior)
      r += ", ";
    else
      r += titular + "\r\nEmpresas: [";
    r += std::to_string(e.CodigoEmpresa);
    anterior = titular;
  }
  if (!FEmpresasBloqueadas.empty()) r += "]";
  return r;
}

std::string TnControleCalculo::CabecalhoBloqueio() const {
  std::vector<long long> ids;
  for (const TnEmpresaCalulo& e : FEmpresasBloqueadas) ids.push_back(e.IdCalculo);
  return pl::CabecalhoDasMarcas(ids);
}

std::vector<int> TnControleCalculo::GravarEmpresas(int idCalculo) {
  const int usuario = UsuarioAtual();
  pl::TnDMConexao* con = pl::nDMConexao();
  const bool pg = EhPostgreSQL(con);
  const pl::Variant login(pl::LoginUsuarioSistema()), maquina(pl::NomeMaquina());
  const pl::Variant processo(pl::ProcessoAtual()), inicio(pl::Variant::FromDate(pl::Now()));
  const pl::Variant id = idCalculo != 0 ? pl::Variant(idCalculo) : pl::Variant();
  std::vector<int> tomadas;
  std::vector<int> travas;  // taken by this call
  try {
    EmTransacao([&] {
      auto empresas =
          pl::ExecutarSQL("select CodigoEmpresa from CfgEmpresaMox where 1 = 1 " +
                          pl::FilterInterval("CodigoEmpresa", FEmpresas) + ForaDoTrabalho("CodigoEmpresa") +
                          " order by CodigoEmpresa");
      for (empresas->First(); !empresas->Eof(); empresas->Next()) {
        const int empresa = empresas->Fields(0)->AsInteger();
        const bool jaSabida =
            std::any_of(FEmpresasBloqueadas.begin(), FEmpresasBloqueadas.end(),
                        [&](const TnEmpresaCalulo& e) { return e.CodigoEmpresa == empresa; });
        // PostgreSQL: the session lock first, so that no reader ever sees
        // this mark without it.
        if (pg && !TravarComEspera(con, empresa)) {
          if (!jaSabida) tomadas.push_back(empresa);
          continue;
        }
        if (pg) travas.push_back(empresa);
        // Only an unmarked row changes: a company taken since the reading
        // gives no row, or a conflict with the run that is marking it now.
        std::int64_t linhas = 0;
        pl::TSavePoint marca;
        try {
          linhas = pl::ExecutarSQLDireto(
              "update cfgempresamox set CodigoUsuarioCalculando = :USUARIO, UsuarioSistemaCalculando = "
              ":LOGIN, "
              " MaquinaCalculando = :MAQUINA, ProcessoCalculando = :PROCESSO, InicioCalculando = :INICIO, "
              " IdCalculoCalculando = :IDCALCULO "
              " where CodigoUsuarioCalculando is null and CodigoEmpresa = :EMPRESA",
              pl::VarArrayOf({usuario, login, maquina, processo, inicio, id, empresa}));
          marca.Liberar();
        } catch (const pl::EDatabaseError& e) {
          if (!ConflitoDeMarca(e)) throw;
          marca.Desfazer();
        }
        if (linhas > 0) continue;
        if (pg) {
          SoltarTrava(con, empresa);
          travas.pop_back();
        }
        if (!jaSabida) tomadas.push_back(empresa);
      }
    });
  } catch (...) {
    for (int empresa : travas) {
      try {
        SoltarTrava(con, empresa);
      } catch (...) {
      }
    }
    throw;
  }
  if (!travas.empty()) {
    FTravas.insert(FTravas.end(), travas.begin(), travas.end());
    FConexaoTravas = con;
  }
  FEmpresasTomadas = tomadas;
  return tomadas;
}

void TnControleCalculo::LiberarEmpresas() {
  const int usuario = UsuarioAtual();
  std::string sql = std::string("update cfgempresamox set ") + kLimparMarca +
                    " where CodigoUsuarioCalculando = :USUARIO " +
                    pl::FilterInterval("CodigoEmpresa", FEmpresas) + ForaDoTrabalho("CodigoEmpresa");
  if (!FEmpresasTomadas.empty()) {
    std::vector<std::int64_t> tomadas(FEmpresasTomadas.begin(), FEmpresasTomadas.end());
    sql += " and not (1 = 1 " + pl::FilterInterval("CodigoEmpresa", pl::MontarInclusao(tomadas)) + ")";
  }
  try {
    // The work under the mark is over, committed or undone: a stop asked
    // for meanwhile never keeps the mark set.
    const pl::TInterrupcaoPropria propria;
    EmTransacao([&] { pl::ExecutarSQLDireto(sql, pl::Variant(usuario)); });
  } catch (...) {
    // A mark left behind is found abandoned once its lock is free.
    SoltarTravas();
    throw;
  }
  SoltarTravas();
}

void TnControleCalculo::SoltarTravas() noexcept {
  // Only in the session that took them; a closed session has let them go.
  if (FTravas.empty() || FConexaoTravas != pl::nDMConexao()) {
    FTravas.clear();
    return;
  }
  for (int empresa : FTravas) {
    try {
      SoltarTrava(FConexaoTravas, empresa);
    } catch (...) {
    }
  }
  FTravas.clear();
}

std::string TnControleCalculo::ToJson() const {
  nlohmann::json j;
  j["Empresas"] = FEmpresas;
  j["EmpresasBloqueadas"] = nlohmann::json::array();
  for (const TnEmpresaCalulo& e : FEmpresasBloqueadas)
    j["EmpresasBloqueadas"].push_back({{"CodigoEmpresa", e.CodigoEmpresa},
                                       {"CodigoUsuario", e.CodigoUsuario},
                                       {"NomeUsuario", e.NomeUsuario},
                                       {"LoginUsuario", e.LoginUsuario},
                                       {"Maquina", e.Maquina},
                                       {"Processo", e.Processo},
                                       {"Inicio", e.Inicio},
                                       {"IdCalculo", e.IdCalculo}});
  return j.dump();
}

bool TnMarcaCalculoTrabalho::MarcadaPeloTrabalho(int empresa) {
  const std::lock_guard<std::mutex> l(gTrabalhoMutex);
  const auto it = Trabalhos().find(empresa);
  return it != Trabalhos().end() && it->second > 0;
}

bool EmpresasEmCalculo(const std::vector<int>& empresas) {
  if (empresas.empty()) return false;
  const std::vector<std::int64_t> lista(empresas.begin(), empresas.end());
  return TnControleCalculo(pl::MontarInclusao(lista)).TemEmpresasBloqueadas();
}

TnMarcaCalculoTrabalho::TnMarcaCalculoTrabalho(const std::vector<int>& empresas, TnTrabalhoMarca trabalho) {
  std::vector<std::int64_t> proprias;  // not held yet by a work of this process
  for (int e : empresas)
    if (e > 0 && !MarcadaPeloTrabalho(e) &&
        std::find(proprias.begin(), proprias.end(), e) == proprias.end())
      proprias.push_back(e);
  if (proprias.empty()) return;
  std::sort(proprias.begin(), proprias.end());
  FControle = std::make_unique<TnControleCalculo>(pl::MontarInclusao(proprias));
  auto recusar = [&] { throw pl::Exception(Recusa(*FControle)); };
  if (FControle->TemEmpresasBloqueadas()) recusar();
  const std::vector<int> tomadas = FControle->GravarEmpresas(-static_cast<int>(trabalho));
  if (!tomadas.empty()) {
    // A calculation marked them between the reading and the mark.
    FControle->LiberarEmpresas();
    FControle->VerificarEmpresas();
    if (!FControle->TemEmpresasBloqueadas()) {
      std::string lista;
      for (int e : tomadas) lista += (lista.empty() ? "" : ", ") + std::to_string(e);
      throw pl::Exception(std::string(kEmpresaEmCalculo) + " Empresas: [" + lista +
                          "]. Operação abortada: nada foi alterado.");
    }
    recusar();
  }
  FMarcadas.assign(proprias.begin(), proprias.end());
  const std::lock_guard<std::mutex> l(gTrabalhoMutex);
  for (int e : FMarcadas) ++Trabalhos()[e];
}

void TnMarcaCalculoTrabalho::Liberar() {
  if (FMarcadas.empty()) return;
  {
    const std::lock_guard<std::mutex> l(gTrabalhoMutex);
    for (int e : FMarcadas)
      if (--Trabalhos()[e] <= 0) Trabalhos().erase(e);
  }
  FMarcadas.clear();
  FControle->LiberarEmpresas();
}

TnMarcaCalculoTrabalho::~TnMarcaCalculoTrabalho() {
  try {
    Liberar();
  } catch (...) {
    // A mark left behind is found abandoned once this process is gone.
  }
}

void RecusarSeEmCalculo(const std::vector<int>& empresas, const std::string& desfecho) {
  std::vector<std::int64_t> lista;
  for (int e : empresas)
    if (e > 0 && std::find(lista.begin(), lista.end(), e) == lista.end()) lista.push_back(e);
  if (lista.empty()) return;
  const TnControleCalculo controle(pl::MontarInclusao(lista));
  if (controle.TemEmpresasBloqueadas()) throw pl::Exception(Recusa(controle, desfecho));
}

std::string EstadoDosResultados(const std::vector<int>& empresas) {
  std::vector<std::int64_t> lista(empresas.begin(), empresas.end());
  const std::string versao = pl::VersaoDaLinhaSQL();
  auto ds = pl::ExecutarSQL("SELECT COUNT(*), COALESCE(MAX(" + versao + "), 0), COALESCE(SUM(" + versao +
                            "), 0) FROM FUNCPERCALCULO WHERE 1 = 1 " +
                            pl::FilterInterval("CODIGOEMPRESA", pl::MontarInclusao(lista)));
  return ds->Fields(0)->AsString() + "|" + ds->Fields(1)->AsString() + "|" + ds->Fields(2)->AsString();
}
