#pragma once
// Running SQL: queries into client datasets, statements without rows, the
// statement repository hook, and the company helpers built on them.
//
// Every text goes through one pipeline: a bare name is looked up in the
// statement repository (PegarSQL); brace escapes are written in the
// database's syntax; :NAME parameters are bound, never pasted (distinct names
// take the values in order of first appearance, a repeated name takes one
// value, names ignore case; "::" casts are left alone).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"

namespace pl {

class TnDMConexao;

// --- statement repository -------------------------------------------------------
// The repository gives the text stored under a name, or nullptr when it has
// none. Until one is installed, no name is known.
using TRepositorioSQL = const std::string* (*)(std::string_view nome);
void RegistrarRepositorioSQL(TRepositorioSQL repositorio);
// The text stored under `nome`; a full SQL text is returned as it stands.
// Raises for an unknown name.
std::string PegarSQL(std::string_view nomeOuTexto);

// --- queries -----------------------------------------------------------------------
// Runs a query; the caller owns the dataset, open on its first row. Column
// names are upper case; NUMERIC of scale 0 reads as integers, other scales as
// doubles; a trailing ORDER BY of plain columns becomes the index. `valores`
// is one value or an array (Empty: no values). The other arguments are kept
// for the callers' sake: rows are always fetched whole into memory.
std::unique_ptr<TnClientDataSet> ExecutarSQL(std::string_view textoOuNome, const Variant& valores = Variant(),
                                             bool usarCDS = true, bool preparar = false, int opcao = -1,
                                             std::string_view nomeTmp = {}, TnDMConexao* con = nullptr,
                                             bool flag = true);
std::unique_ptr<TnClientDataSet> ExecutarSQL(std::string_view textoOuNome, const TParams& params, bool usarCDS = true,
                                             bool preparar = false, int opcao = -1, std::string_view nomeTmp = {},
                                             TnDMConexao* con = nullptr, bool flag = true);
inline std::unique_ptr<TnClientDataSet> ExecutarSQLRO(std::string_view textoOuNome, const Variant& valores = Variant()) {
  return ExecutarSQL(textoOuNome, valores);
}

// Runs the query of a dataset from ExecutarSQL again: the same dataset and
// TField objects, its maps and index stay; the cursor goes to the first row.
// Without values the last ones are used again.
void RefreshSQL(TnClientDataSet& ds, const Variant& valores, bool flag = true);
void RefreshSQL(TnClientDataSet& ds, const TParams& params, bool flag = true);
void RefreshSQL(TnClientDataSet& ds);
// The dataset's statement parameters, for callers that set them before a
// refresh (SetarParamSQL).
void SetarParamSQL(TnClientDataSet& ds, const Variant& valores);

// The dataset was opened (or last refreshed) by ExecutarSQL with this text or
// stored name and these values: opening it again would give the same rows.
bool AbertoCom(const TnClientDataSet& ds, std::string_view textoOuNome, const Variant& valores);

// Frees the dataset and clears the variable; nothing for an empty one.
inline void DestruirSQL(std::unique_ptr<TnClientDataSet>& ds) noexcept { ds.reset(); }
// The client dataset behind a query (the query itself).
inline TnClientDataSet* CDS(TnClientDataSet* ds) noexcept { return ds; }
inline TnClientDataSet* CDS(const std::unique_ptr<TnClientDataSet>& ds) noexcept { return ds.get(); }

// --- statements without rows -------------------------------------------------------
// Runs in the current transaction (committing on its own outside one) and
// returns the rows affected.
std::int64_t ExecutarSQLDireto(std::string_view textoOuNome, const Variant& valores = Variant(),
                               TnDMConexao* con = nullptr);
std::int64_t ExecutarSQLDireto(std::string_view textoOuNome, const TParams& params, TnDMConexao* con = nullptr);

// The same statement once per row of values (each row as ExecutarSQLDireto
// takes them: one value per distinct :NAME, in order of first appearance),
// prepared once. In a transaction the rows run in it as one bulk and the
// first failing row raises as ExecutarSQLDireto would (undoing the
// transaction unless a save point is open); outside one each row commits on
// its own. A row with the wrong number of values raises before any runs.
// The rows affected. With `adiavel`, inside a TAdiamentoGravacao scope on
// PostgreSQL, the rows may wait and go with the next round trip (their
// failure raises there; the count is then the rows given).
std::int64_t ExecutarSQLLote(std::string_view textoOuNome, const std::vector<std::vector<Variant>>& linhas,
                             TnDMConexao* con = nullptr, bool adiavel = false);
// The same with the values of each row taken by name from its parameters.
std::int64_t ExecutarSQLLote(std::string_view textoOuNome, const std::vector<const TParams*>& linhas,
                             TnDMConexao* con = nullptr, bool adiavel = false);

// Opens queries into dataset variables: the first call opens, later calls
// refresh. Freeing it leaves the datasets open.
class TnUtilSQL {
 public:
  void CarregarSQL(std::unique_ptr<TnClientDataSet>& ds, std::string_view textoOuNome,
                   const Variant& valores = Variant(), bool = true, bool = false, int = -1, bool = true);
};

// --- companies ------------------------------------------------------------------
// How a processing group meets the typed company selection: its companies
// added to the typed ones, or in their place (runs whose group stands for
// the whole selection: audits, SEFIP).
enum class TnGrupoEmpresas { Juntar, Substituir };
// The companies to process as a selection text: group 0 gives the typed
// selection as it stands; a group gives its member companies joined with the
// typed selection, or alone with Substituir (the typed text is then not
// read). A group without companies and nothing typed gives "-1", which
// selects nothing.
std::string EmpresasGrupoCalculo(int grupo, std::string_view empresas, bool = true,
                                 TnGrupoEmpresas modo = TnGrupoEmpresas::Juntar);
// One row per company of the selection (column CODIGOEMPRESA), ordered.
std::unique_ptr<TnClientDataSet> CriarListaEmpresa(std::string_view empresas);

// Raises unless the text is a plain identifier, optionally qualified
// ("TABELA", "T.COLUNA"); for names that come from outside the code.
void ValidarIdentificadorSQL(std::string_view nome);

}  // namespace pl
