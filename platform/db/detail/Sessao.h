#pragma once
// Internal: the SOCI session of a connection, its prepared-statement cache
// and the fetch of results. Included only by pldb's own sources.
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/data/FieldType.h"
#include "platform/db/Conexao.h"
#include "platform/db/SqlTexto.h"

namespace soci {
class session;
}

namespace pl::detail {

struct TColuna {
  std::string nome;
  TFieldType tipo = ftUnknown;
  int tamanho = 0;
};

struct TResultado {
  std::vector<TColuna> colunas;
  std::vector<std::vector<Variant>> linhas;
  std::int64_t afetadas = 0;
};

class TComando;
class TVigiado;

class TSessao {
 public:
  // `vigiada`: its statements are watched for a lock another connection
  // holds (EsperaTrava.h); the watcher's own sessions are not.
  explicit TSessao(const TConfigConexao& cfg, bool vigiada = true);
  ~TSessao();

  TTipoCon TipoCon() const noexcept { return tipoCon_; }
  const std::string& Descricao() const noexcept { return descricao_; }

  // Physical transactions.
  void Iniciar(bool somenteLeitura);
  void Confirmar();
  void Desfazer() noexcept;
  bool Aberta() const noexcept { return aberta_; }

  // A statement as it stands, without parameters (DDL, save points, blocks).
  void ExecutarTexto(const std::string& sql);
  // The same, waiting on PostgreSQL with the waiting rows (AdiarLote), in
  // order, for the next round trip of the transaction (sent before any other
  // statement; a commit sends it too); run at once on Firebird. For
  // statements whose failure nothing waits on, such as save points.
  void AdiarTexto(const std::string& sql);
  // A save point still waiting to be sent, with everything after it, is
  // dropped: nothing since it reached the server. False when it was sent
  // (or is not waiting).
  bool DescartarSavePointNaoEnviado(const std::string& nome);
  // A processed statement with one value per distinct parameter name.
  TResultado Executar(const TSqlProcessado& p, const std::vector<Variant>& valores, bool buscarLinhas);
  // The same statement once per row of values, prepared once and run in the
  // open transaction, in order; the first failing row raises (the rows before
  // it stay in the transaction). The rows affected.
  std::int64_t ExecutarLote(const TSqlProcessado& p, const std::vector<std::vector<Variant>>& linhas);
  // The same, allowed to wait: on PostgreSQL, inside an open transaction,
  // the rows are kept in the session with their values already converted
  // (a value the column cannot take raises here) and go to the server with
  // the other waiting rows, in order, in one round trip, at EnviarFila or
  // before any other statement of the session; dropped by a rollback to a
  // save point or of the transaction. Elsewhere run at once. The rows kept
  // (or affected).
  std::int64_t AdiarLote(const TSqlProcessado& p, const std::vector<std::vector<Variant>>& linhas);
  // Sends the waiting rows; the first failing one raises with its statement
  // (the rows after it are not run). A failing row of a closed unit (see
  // FecharUnidade) raises nothing: its unit is rolled back to its save point
  // and reported (RetirarFalhasUnidades), the rows after the unit go on.
  void EnviarFila();
  // PostgreSQL: the unit of work under save point `nome` (TGrupoGravacao)
  // ended its part; true when the save point still waits to be sent (its
  // rows may keep waiting past the unit's end), false when it went already
  // (nothing of the unit can wait for later).
  bool FecharUnidade(const std::string& nome);
  // The unit under `nome` goes on: a failure of its waiting rows raises again.
  void ReabrirUnidade(const std::string& nome) { unidades_.erase(nome); }
  // Save points of closed units whose waiting rows failed, with the error
  // (its label first), since the last call.
  std::vector<std::pair<std::string, std::string>> RetirarFalhasUnidades() { return std::exchange(falhas_, {}); }
  // Closed units still waiting.
  std::size_t UnidadesEsperando() const noexcept { return unidades_.size(); }
  // The label of the rows kept from now on (TRotuloGravacao), put before the
  // error of a failing one that raises outside the label's scope or fails a
  // closed unit. `rotulo` lives as long as the program (a literal).
  void EmpilharRotulo(const char* rotulo) { rotulos_.push_back(rotulo); }
  void DesempilharRotulo() noexcept {
    if (!rotulos_.empty()) rotulos_.pop_back();
  }
  void LimparCache() noexcept;

 private:
  bool FirebirdFechavel() noexcept;
  void VigiarFirebird(const TConfigConexao& cfg);
  void Abandonar() noexcept;
  std::int64_t LotePostgreSQL(TComando& c, const TSqlProcessado& p, const std::vector<std::vector<Variant>>& linhas);
  // One row's values into a prepared statement's parameters.
  void AtribuirValores(TComando& c, const TSqlProcessado& p, const std::vector<Variant>& valores);
  // A Firebird statement run straight on the client library with one row's
  // values, in the session's transaction; the rows affected.
  std::int64_t ExecutarDiretoFb(TComando& c, const TSqlProcessado& p, const std::vector<Variant>& valores);
  TComando& Preparar(const std::string& sql, int qtdParams, bool& emCache, std::unique_ptr<TComando>& avulso);
  // `n` rows of values (from `linhas`) run straight on the client library in
  // one run of `c`, each row's placeholders after the row before's.
  std::int64_t ExecutarDiretoFb(TComando& c, const TSqlProcessado& p, const std::vector<Variant>* linhas,
                                std::size_t n);
  // A Firebird insert of values run straight, several rows per EXECUTE
  // BLOCK (the rest one by one); a failing block runs again row by row, so
  // that the failing row raises as it would alone.
  std::int64_t LoteEmBlocosFb(TComando& c, const TSqlProcessado& p, const std::vector<std::vector<Variant>>& linhas);
  // The rows `c` may take per block (0: none).
  int BlocoMaximoFb(TComando& c, const TSqlProcessado& p);
  // The block of `n` rows of `c`, prepared once and kept
  // with it; nullptr when the engine refuses it.
  TComando* BlocoFb(TComando& c, const TSqlProcessado& p, int n);
  // PostgreSQL: the rows an insert of values waiting to be sent may take
  // per statement (0: one by one), and its statement of `n` rows, prepared
  // once and kept with it (nullptr when its parameters differ).
  int BlocoMaximoPg(TComando& c, const TSqlProcessado& p);
  TComando* BlocoPg(TComando& c, const TSqlProcessado& p, int n);
  // PostgreSQL: what waits and then the prepared query `c` with one row's
  // values, in one round trip; the query's rows into `res`.
  void ConsultarComFila(TComando& c, const TSqlProcessado& p, const std::vector<Variant>& valores,
                        bool buscarLinhas, TResultado& res);

  TTipoCon tipoCon_;
  std::string descricao_;
  unsigned int* transacaoFb_ = nullptr;  // the session's Firebird transaction handle, when reachable
  std::unique_ptr<soci::session> sql_;
  std::unique_ptr<TVigiado> vigia_;  // null when not watched
  bool aberta_ = false;
  bool falhaDesfazer_ = false;  // the last rollback raised (the session may be dead)
  // PostgreSQL: rows of prepared statements waiting to be sent (AdiarLote),
  // one entry per call, the values row after row.
  struct TLoteAdiado {
    std::string sql;   // for the error's context
    std::string nome;  // the server's name of the prepared statement
    std::size_t np = 0;
    std::size_t linhas = 0;
    std::vector<std::string> valores;
    std::vector<char> nulos;
    bool texto = false;  // `sql` sent as it stands (no parameters, one run)
    const char* rotulo = nullptr;  // of the scope that kept it (EmpilharRotulo)
  };
  std::vector<TLoteAdiado> fila_;
  // The entry `falha` of `fila`, sent, failed with `e`: when it belongs to a
  // closed unit, the unit is rolled back to its save point, its failure
  // kept and the entries after the unit put back to wait; false (the caller
  // raises) when it belongs to none.
  bool RecuperarUnidade(std::vector<TLoteAdiado>& fila, std::size_t falha, const std::exception& e);
  // The failing entry's error raised: with its label first when the label's
  // scope is closed. Never returns.
  [[noreturn]] void LancarErroDaFila(const TLoteAdiado& lote, const std::exception& e);
  std::unordered_set<std::string> unidades_;                     // save points of closed units
  std::vector<std::pair<std::string, std::string>> falhas_;     // (save point, error)
  std::vector<const char*> rotulos_;
  std::list<std::pair<std::string, std::unique_ptr<TComando>>> lru_;
  std::unordered_map<std::string, decltype(lru_)::iterator> cache_;
};

// Why the embedded engine's lock folder refuses this user, in our own words
// with the way out ("" when it looks usable). Appended to connection errors.
std::string DiagnosticoTravasFirebird();

// An EDatabaseError from a driver or SOCI exception, classified, with the
// statement (never the values) for context.
[[noreturn]] void LancarErroBanco(const std::exception& e, const std::string& sql);

}  // namespace pl::detail
