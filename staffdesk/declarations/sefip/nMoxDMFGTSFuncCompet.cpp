/*
 * Holds one company's FGTS rows in a dataset and writes posted rows back with an explicit UPDATE.
 * A post normally passes through two steps: GuardarLinha copies the values before the post, and
 * Gravar, called by the AfterPost handler, saves that copy. Column settings are kept as lists of
 * hidden and disabled names, so a column nobody mentioned is visible and enabled.
 */
#include "staffdesk/declarations/sefip/nMoxDMFGTSFuncCompet.h"

#include <algorithm>

#include "platform/core/ClassRegistry.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"

namespace staffdesk {

namespace {

const char* const kSql =
    "SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, COMPET, DATAPGTOFGTS, BASENORMDEVIDA, VALORNORMDEVIDO, "
    "VALORADICNORMDEV, BASE13DEVIDA, VALOR13DEVIDO, VALORADIC13DEVIDO, DATAVCTOFGTS, VALORNORMRECOL, "
    "VALOR13RECOL, VALORADICNORMRECOL, VALORADIC13RECOL, BASENORMRECOL, BASE13RECOL "
    "FROM FGTSFUNCCOMPET WHERE CODIGOEMPRESA = :CODIGOEMPRESA ORDER BY CODIGOFUNCCONTR, COMPET";

// The eleven parameters get their values by position from GuardarLinha: eight columns to set, then
// the three of the key. A change of order or number here must be made there too. The amounts owed
// are not written.
const char* const kGravar =
    "UPDATE FGTSFUNCCOMPET SET DATAPGTOFGTS = :DATAPGTOFGTS, DATAVCTOFGTS = :DATAVCTOFGTS, "
    "VALORNORMRECOL = :VALORNORMRECOL, VALORADICNORMRECOL = :VALORADICNORMRECOL, BASENORMRECOL = :BASENORMRECOL, "
    "VALOR13RECOL = :VALOR13RECOL, VALORADIC13RECOL = :VALORADIC13RECOL, BASE13RECOL = :BASE13RECOL "
    "WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND COMPET = :COMPET";

bool Contem(const std::vector<std::string>& v, std::string_view c) {
  return std::any_of(v.begin(), v.end(), [&](const std::string& x) { return pl::SameText(x, c); });
}
// Keeps the list free of duplicates, ignoring case: marking "COMPET" after "Compet" adds nothing,
// and unmarking either spelling removes the entry.
void Marcar(std::vector<std::string>& v, std::string_view c, bool sim) {
  const bool tem = Contem(v, c);
  if (sim && !tem) v.emplace_back(c);
  if (!sim && tem)
    v.erase(std::remove_if(v.begin(), v.end(), [&](const std::string& x) { return pl::SameText(x, c); }), v.end());
}

}  // namespace

TnMoxDMFGTSFuncCompet::TnMoxDMFGTSFuncCompet() {
  AfterPost = [this](pl::TnClientDataSet&) { Gravar(); };
}
TnMoxDMFGTSFuncCompet::~TnMoxDMFGTSFuncCompet() = default;

// The first call creates the dataset and later ones refill the same object, so grids and
// references tied to it remain valid when the company changes.
void TnMoxDMFGTSFuncCompet::Abrir(int empresa) {
  empresa_ = empresa;
  if (!dados_)
    dados_ = pl::ExecutarSQL(kSql, pl::VarArrayOf({empresa}));
  else
    pl::RefreshSQL(*dados_, pl::VarArrayOf({empresa}));
}

// Opens the rows on first use; if Abrir was never called, the company is still 0.
pl::TnClientDataSet& TnMoxDMFGTSFuncCompet::nClientDataSet() {
  if (!dados_) Abrir(empresa_);
  return *dados_;
}

// The order must be that of the parameters in kGravar, since the values are stored without their
// names.
void TnMoxDMFGTSFuncCompet::GuardarLinha(const pl::TnClientDataSet& d) {
  linha_.clear();
  for (const char* c : {"DATAPGTOFGTS", "DATAVCTOFGTS", "VALORNORMRECOL", "VALORADICNORMRECOL", "BASENORMRECOL",
                        "VALOR13RECOL", "VALORADIC13RECOL", "BASE13RECOL", "CODIGOEMPRESA", "CODIGOFUNCCONTR",
                        "COMPET"})
    linha_.push_back(d.FieldByName(c)->AsVariant());
}

void TnMoxDMFGTSFuncCompet::Gravar() {
  // the row as it was posted: a filter may already have moved the cursor
  if (linha_.empty()) GuardarLinha(nClientDataSet());
  // The kept row is copied and cleared before the save, so a failed save cannot leave old values
  // for the next Gravar to write to the wrong row.
  const pl::Variant valores(linha_);
  linha_.clear();
  pl::TnDMConexao* con = pl::nDMConexao();
  con->StartTransaction(1);
  try {
    pl::ExecutarSQLDireto(kGravar, valores);
    con->Commit(1);
  } catch (...) {
    // Undoes the update and passes the error on, so the caller's steps after the save do not run.
    con->RollBack(1);
    throw;
  }
}

// The lists hold the negative, hence the inversion: visivel = false adds the name and true removes
// it.
void TnMoxDMFGTSFuncCompet::EdVisibleField(std::string_view campo, bool visivel) { Marcar(ocultos_, campo, !visivel); }
void TnMoxDMFGTSFuncCompet::EdEnabledField(std::string_view campo, bool habilitado) {
  Marcar(desabilitados_, campo, !habilitado);
}
bool TnMoxDMFGTSFuncCompet::CampoVisivel(std::string_view campo) const { return !Contem(ocultos_, campo); }
bool TnMoxDMFGTSFuncCompet::CampoHabilitado(std::string_view campo) const { return !Contem(desabilitados_, campo); }

// Rereads only a dataset that is already open; before the first use nothing is queried here.
void TnMoxDMFGTSFuncCompet::Atualizar(std::string_view contexto, int empresa) {
  pl::TnDM::Atualizar(contexto, empresa);
  if (dados_) pl::RefreshSQL(*dados_);
}

// Keeps no rows itself; it only counts the reloads, which Recargas returns.
void TnMoxDCFGTSFuncCompet::Atualizar(std::string_view contexto, int empresa) {
  pl::TnDM::Atualizar(contexto, empresa);
  ++recargas_;
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDMFGTSFuncCompet);
PL_REGISTER_CLASS(staffdesk::TnMoxDCFGTSFuncCompet);
