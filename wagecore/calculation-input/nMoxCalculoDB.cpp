#include "wagecore/calculation-input/nMoxCalculoDB.h"

#include "platform/core/Exceptions.h"
#include "platform/core/ModeFlags.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "wagecore/run-and-flow/nMoxLeituraGruposProvisao.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

void TnMoxCalculoDB::AntesDeAbrir(const std::string& nomeCursor) {
  // Each table is read in a fresh transaction.
  if (pl::TnDMConexao* con = pl::nDMConexao(); con != nullptr && !pl::ModoTeste())
    con->ForceCommitStartTransactionTempo(1);
  if (FCalculo != nullptr && FCalculo->FAbortarCalculo) throw pl::Exception("Abertura de Cursores Abortada");
  if (FCalculo != nullptr) FCalculo->AtualizaProgressoCursor(nomeCursor);
}

void TnMoxCalculoDB::DepoisDeAbrir(pl::TnClientDataSet& ds, bool usarCDS) {
  ds.DisableControls();
  if (usarCDS) pl::CDS(&ds)->SetnLogChanges(false);
}

std::unique_ptr<pl::TnClientDataSet> TnMoxCalculoDB::ExecutarSQLTemp(const std::string& sql,
                                                                     const std::string& nomeCursor,
                                                                     const pl::TParams* params, bool usarCDS,
                                                                     bool preparar, const std::string& nomeTmp) {
  AntesDeAbrir(nomeCursor);
  auto abrir = [&](const std::string& t) {
    return params != nullptr ? pl::ExecutarSQL(t, *params, usarCDS, preparar, -1, nomeTmp, nullptr, true)
                             : pl::ExecutarSQL(t, pl::Variant(), usarCDS, preparar, -1, nomeTmp, nullptr, true);
  };
  std::unique_ptr<pl::TnClientDataSet> ds =
      FCalculo != nullptr ? AbrirNoGrupo(*FCalculo, sql, nomeCursor, ValoresDaLeitura(params), abrir)
                          : abrir(sql);
  DepoisDeAbrir(*ds, usarCDS);
  return ds;
}

std::unique_ptr<pl::TnClientDataSet> TnMoxCalculoDB::ExecutarSQLTemp(const std::string& sql,
                                                                     const std::string& nomeCursor,
                                                                     const pl::Variant& valores, bool usarCDS,
                                                                     bool preparar, const std::string& nomeTmp) {
  AntesDeAbrir(nomeCursor);
  auto abrir = [&](const std::string& t) { return pl::ExecutarSQL(t, valores, usarCDS, preparar, -1, nomeTmp, nullptr, true); };
  auto ds = FCalculo != nullptr ? AbrirNoGrupo(*FCalculo, sql, nomeCursor, ValoresDaLeitura(valores), abrir) : abrir(sql);
  DepoisDeAbrir(*ds, usarCDS);
  return ds;
}
