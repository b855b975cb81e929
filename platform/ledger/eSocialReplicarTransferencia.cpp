#include "platform/ledger/eSocialReplicarTransferencia.h"

#include <string>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/ledger/eSocialEnums.h"
#include "platform/ledger/eSocialGravacao.h"

namespace pl {

namespace {

// Inserts the current row of `ds` into `tabela`, the columns of `trocas`
// given those values.
void CopiarLinha(const std::string& tabela, TnClientDataSet& ds,
                 const std::vector<std::pair<std::string, Variant>>& trocas) {
  std::string colunas, valores;
  std::vector<Variant> v;
  for (int i = 0; i < ds.FieldCount(); ++i) {
    const std::string nome = ds.Fields(i)->FieldName();
    Variant valor = ds.Fields(i)->AsVariant();
    for (const auto& [c, novo] : trocas)
      if (c == nome) valor = novo;
    colunas += (colunas.empty() ? "" : ", ") + nome;
    valores += std::string(valores.empty() ? "" : ", ") + ":P" + std::to_string(i);
    v.push_back(valor);
  }
  ExecutarSQLDireto("INSERT INTO " + tabela + " (" + colunas + ") VALUES (" + valores + ")", Variant(v));
}

}  // namespace

int TnMoxeSocialGravarEventosGeral::ReplicarTransacaoContratoTransferenciaFilial(int codigoEmpresa,
                                                                                 int codigoFuncContrOrig,
                                                                                 int codigoFuncContrDest) {
  const std::string descartados = TneSocialStatusTransacaoEnum::ValorParaSQL(StatusDescartados());
  const Variant chaveDestino = VarArrayOf({codigoEmpresa, codigoFuncContrDest});
  // The bond's admission is carried once.
  for (const char* t : {"ESOCIALDADOSS2200", "ESOCIALDADOSS2300"}) {
    auto ja = ExecutarSQL(std::string("SELECT COUNT(*) FROM ") + t +
                              " D JOIN ESOCIALTRANSACAO T ON T.CODIGOEMPRESA = D.CODIGOEMPRESA AND "
                              "T.CODIGOESOCIALTRANSACAO = D.CODIGOESOCIALTRANSACAO WHERE D.CODIGOEMPRESA = :E AND "
                              "D.CODIGOFUNCCONTR = :C AND T.STATUS NOT IN " + descartados,
                          chaveDestino);
    if (ja->Fields(0)->AsInteger() > 0) return 0;
  }
  int copiadas = 0;
  for (const char* t : {"ESOCIALDADOSS2200", "ESOCIALDADOSS2300", "ESOCIALDADOSS2206", "ESOCIALDADOSS2306",
                        "ESOCIALDADOSS2230"}) {
    auto detalhes = ExecutarSQL(std::string("SELECT D.* FROM ") + t +
                                    " D JOIN ESOCIALTRANSACAO T ON T.CODIGOEMPRESA = D.CODIGOEMPRESA AND "
                                    "T.CODIGOESOCIALTRANSACAO = D.CODIGOESOCIALTRANSACAO WHERE D.CODIGOEMPRESA = :E "
                                    "AND D.CODIGOFUNCCONTR = :C AND T.STATUS NOT IN " + descartados +
                                    " ORDER BY D.CODIGOESOCIALTRANSACAO",
                                VarArrayOf({codigoEmpresa, codigoFuncContrOrig}));
    for (detalhes->First(); !detalhes->Eof(); detalhes->Next()) {
      const long long origem = detalhes->FieldByName("CODIGOESOCIALTRANSACAO")->AsLargeInt();
      const long long novo = PegarProximaSequence("GEN_CODIGOESOCIALTRANSACAO");
      const Variant chave = VarArrayOf({codigoEmpresa, origem});
      auto tr = ExecutarSQL("SELECT * FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = :E AND CODIGOESOCIALTRANSACAO = :T",
                            chave);
      CopiarLinha("ESOCIALTRANSACAO", *tr, {{"CODIGOESOCIALTRANSACAO", Variant(novo)}});
      CopiarLinha(t, *detalhes, {{"CODIGOESOCIALTRANSACAO", Variant(novo)}, {"CODIGOFUNCCONTR", codigoFuncContrDest}});
      auto xml = ExecutarSQL("SELECT * FROM ESOCIALXML WHERE CODIGOEMPRESA = :E AND CODIGOESOCIALTRANSACAO = :T", chave);
      if (!xml->IsEmpty()) CopiarLinha("ESOCIALXML", *xml, {{"CODIGOESOCIALTRANSACAO", Variant(novo)}});
      ++copiadas;
    }
  }
  return copiadas;
}

}  // namespace pl
