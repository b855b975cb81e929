#pragma once
// A parameterised INSERT bound by name to a parameter record: each field of
// the record (a T with one pl::TParam* per statement parameter, filled by
// its Mapear) refers to the statement's parameter of the same name. The
// statement text and its parameters are set up once, at construction; each
// execution only assigns values. An optional auto-numbered key is fed from
// a reservation list of codes.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/data/Params.h"
#include "staffdesk/esocialimport/workspace/nZephPilha.h"

namespace staffdesk {

// The :NAME parameters of a statement, in order of first appearance.
std::vector<std::string> ParametrosDoSQL(const std::string& sql);
// True on a PostgreSQL connection.
bool ConexaoPostgre();
// Runs the statement with the parameters; the rows affected. With
// `adiavel`, inside a TAdiamentoGravacao scope on PostgreSQL, the row may
// wait for the next round trip (its failure raises there; the count is 1).
std::int64_t ExecutarMapa(const std::string& sql, const pl::TParams& params, bool adiavel = false);
// Raises "Estes parâmetros não podem ser nulos. [...]" naming, each after a
// CR, the parameters of the list that are null; true otherwise.
bool ValidarParametrosNulos(const std::vector<const pl::TParam*>& obrigatorios);

template <class T>
class TnSQLDataSetMap {
 public:
  virtual ~TnSQLDataSetMap() = default;
  TnSQLDataSetMap(const TnSQLDataSetMap&) = delete;
  TnSQLDataSetMap& operator=(const TnSQLDataSetMap&) = delete;

  // Runs the statement after `proc` assigned the record's parameters; the
  // rows affected, or -1 when Validar answered false.
  int Executar(const std::function<void(T&)>& proc) {
    AtribuirCampoAutoNumeracao();
    proc(FMapParams);
    int r = -1;
    if (Validar(FMapParams)) r = static_cast<int>(ExecutarMapa(FSQL, FParams, FAdiavel));
    if (r >= 0) {
      FEditando = false;
      FCodigoEditando = -1;
      if (pl::TParam* p = ConfigurarCampoAutoNumeracao()) p->Clear();
    }
    return r;
  }
  virtual bool Validar(T& /*params*/) { return true; }
  // The rows of later executions may wait inside a TAdiamentoGravacao
  // scope (ExecutarMapa).
  void SetAdiavel(bool adiavel) { FAdiavel = adiavel; }
  void Editar(std::int64_t codigo) {
    FCodigoEditando = codigo;
    FEditando = true;
    if (!ConfigurarCampoAutoNumeracao()) throw pl::Exception("O método ConfigurarCampoAutoNumeracao não foi implementado");
  }
  static void Nulo(pl::TParam& param, pl::TFieldType tipo) {
    param.SetDataType(tipo);
    param.Clear();
  }
  void ReservarCodigos(const std::vector<std::int64_t>& codigos) { FProximoCodigo.Preencher(codigos); }

  // The statement text in use (the dialect's).
  const std::string& SQL() const { return FSQL; }
  bool Editando() const { return FEditando; }
  std::int64_t CodigoEditando() const { return FCodigoEditando; }
  virtual std::string GetSQLMerge() const = 0;
  virtual std::string GetSQLPostgre() const = 0;

 protected:
  TnSQLDataSetMap() = default;
  // Sets the statement up; the derived map's constructor calls it (its
  // texts are virtual).
  void Construir() {
    FSQL = ConexaoPostgre() ? GetSQLPostgre() : GetSQLMerge();
    FParams.Clear();
    for (const std::string& nome : ParametrosDoSQL(FSQL)) FParams.Add(nome);
    FMapParams.Mapear(FParams);
    FCodigoEditando = 0;
    FEditando = false;
  }
  virtual std::int64_t ObterProximoCodigo() { return FProximoCodigo.PodeAvancar() ? FProximoCodigo.Pop() : 0; }
  virtual pl::TParam* ConfigurarCampoAutoNumeracao() { return nullptr; }
  virtual void AtribuirCampoAutoNumeracao() {
    pl::TParam* p = ConfigurarCampoAutoNumeracao();
    if (!p) return;
    if (FEditando)
      p->SetAsLargeInt(FCodigoEditando);
    else if (p->IsNull() && FProximoCodigo.PodeAvancar())
      p->SetAsLargeInt(ObterProximoCodigo());
  }

  std::string FSQL;
  pl::TParams FParams;
  T FMapParams{};
  std::int64_t FCodigoEditando = 0;
  bool FEditando = false;
  bool FAdiavel = false;
  TnZephPilha<std::int64_t> FProximoCodigo;
};

}  // namespace staffdesk
