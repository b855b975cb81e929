#include "staffdesk/salaryadjust/nMoxDMSindDissidioCalculoParcDet.h"

#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/data/Params.h"

using namespace pl;

namespace staffdesk {

namespace {

constexpr const char* kColunas[] = {
    "CODIGOEMPRESA", "CODIGOPERCALCULODISSIDIO", "CODIGOFUNCCONTR", "NUMPARCELA", "CODIGOSINDDISSIDIOEMP",
    "SEQ", "CODIGOPERCALCULO", "SEQRECIBOINTERMITENTE", "COMPLEMENTAR", "CODIGOCONVOCACAO", "COMPET",
    "CODIGOCENTROCUSTO", "CODIGOOUTEMP", "CODIGOPROFTIPOAULA", "CODIGOEVENTO", "BASEEVENTO", "REFEREVENTO",
    "VALOREVENTO", "ORIGEMDADO"};
constexpr const char* kChave[] = {"CODIGOEMPRESA", "CODIGOPERCALCULODISSIDIO", "CODIGOFUNCCONTR", "NUMPARCELA",
                                  "CODIGOSINDDISSIDIOEMP", "SEQ", "CODIGOPERCALCULO", "CODIGOEVENTO"};

std::string Lista(const char* prefixo) {
  std::string r;
  for (const char* c : kColunas) r += (r.empty() ? "" : ", ") + std::string(prefixo) + c;
  return r;
}

std::string OrdemChave() {
  std::string r;
  for (const char* c : kChave) r += (r.empty() ? "" : ", ") + std::string("T_T.") + c;
  return r;
}

int Inteiro(TnClientDataSet& ds, const char* campo) {
  TField* f = ds.FieldByName(campo);
  return f->IsNull() ? 0 : f->AsInteger();
}

}  // namespace

void TnMoxDMSindDissidioCalculoParcDet::GerarPrincAction(const TnClassInfo& c, TnActionList& l,
                                                         const TnNotifyEvent& e) {
  TnAction& a = NovaAction(c, l, e);
  a.Category = "01 Cadastros\\040 Dissídio\\050 Dissídio";
  a.SetCaption("Detalhamento Parcelas Cálculo Dissídio");
  a.MenuIndex = 0;
}

void TnMoxDMSindDissidioCalculoParcDet::DataModuleCreate() {
  TnDM::DataModuleCreate();
  Abrir(SQLPadrao());
}

std::string TnMoxDMSindDissidioCalculoParcDet::ChavePrimaria() const {
  return "CODIGOEMPRESA;CODIGOPERCALCULODISSIDIO;CODIGOFUNCCONTR;NUMPARCELA;CODIGOSINDDISSIDIOEMP;SEQ;"
         "CODIGOPERCALCULO;CODIGOEVENTO";
}

std::string TnMoxDMSindDissidioCalculoParcDet::SQLPadrao() const {
  return "SELECT " + Lista("T_T.") + " FROM SINDDISSIDIOCALCULOPARCDET T_T ORDER BY " + OrdemChave();
}

std::string TnMoxDMSindDissidioCalculoParcDet::SQLContrato(int empresa, int periodoDissidio, int contrato,
                                                           int dissidio) const {
  return "SELECT " + Lista("t_t.") + " FROM SINDDISSIDIOCALCULOPARCDET t_t WHERE CODIGOEMPRESA=" +
         ValorParaSQL(Variant(empresa)) + " AND CODIGOPERCALCULODISSIDIO=" + ValorParaSQL(Variant(periodoDissidio)) +
         " AND CODIGOFUNCCONTR=" + ValorParaSQL(Variant(contrato)) +
         " AND CODIGOSINDDISSIDIOEMP=" + ValorParaSQL(Variant(dissidio)) + " ORDER BY " + OrdemChave();
}

void TnMoxDMSindDissidioCalculoParcDet::Abrir(const std::string& sql) {
  dados_ = ExecutarSQL(sql);
  dados_->SetnLogChanges(false);
  ConfigurarCampos();
}

void TnMoxDMSindDissidioCalculoParcDet::nClientDataSetNewRecord() {
  const auto* h = TnDadosInclusaoParcDet::GetInstance();
  TnClientDataSet& ds = *dados_;
  ds.Append();
  ds.FieldByName("CODIGOEMPRESA")->SetAsInteger(h->CodigoEmpresa);
  ds.FieldByName("CODIGOPERCALCULODISSIDIO")->SetAsInteger(h->CodigoPerCalculoDissidio);
  ds.FieldByName("CODIGOFUNCCONTR")->SetAsInteger(h->CodigoFuncContr);
  ds.FieldByName("CODIGOSINDDISSIDIOEMP")->SetAsInteger(h->CodigoSindDissidioEmp);
  ds.FieldByName("NUMPARCELA")->SetAsInteger(1);
  ds.FieldByName("ORIGEMDADO")->SetAsInteger(2);
  for (const char* c : {"BASEEVENTO", "REFEREVENTO", "VALOREVENTO"}) ds.FieldByName(c)->SetAsFloat(0);
}

void TnMoxDMSindDissidioCalculoParcDet::nClientDataSetBeforePost() {
  TnClientDataSet& ds = *dados_;
  const int empresa = Inteiro(ds, "CODIGOEMPRESA");
  if (ExecutarSQL("SELECT CODIGOEMPRESA FROM EMPRESA WHERE CODIGOEMPRESA = " + ValorParaSQL(Variant(empresa)))->Eof())
    throw Exception("Código da empresa inválido!");
  const int dissidio = Inteiro(ds, "CODIGOSINDDISSIDIOEMP");
  if (ExecutarSQL("SELECT CODIGOSINDDISSIDIO FROM SINDDISSIDIO WHERE CODIGOSINDDISSIDIO = " +
                  ValorParaSQL(Variant(dissidio)))
          ->Eof())
    throw Exception("Código do Dissídio inválido!");
  if (ds.State() != TDataSetState::dsInsert) return;
  const std::string filtro =
      "CODIGOEMPRESA = " + ValorParaSQL(Variant(empresa)) +
      " AND CODIGOPERCALCULODISSIDIO=" + ValorParaSQL(Variant(Inteiro(ds, "CODIGOPERCALCULODISSIDIO"))) +
      " AND CODIGOFUNCCONTR=" + ValorParaSQL(Variant(Inteiro(ds, "CODIGOFUNCCONTR"))) +
      " AND CODIGOSINDDISSIDIOEMP=" + ValorParaSQL(Variant(dissidio)) +
      " AND NUMPARCELA=" + ValorParaSQL(Variant(Inteiro(ds, "NUMPARCELA"))) +
      " AND CODIGOPERCALCULO=" + ValorParaSQL(Variant(Inteiro(ds, "CODIGOPERCALCULO"))) +
      " AND CODIGOEVENTO=" + ValorParaSQL(Variant(Inteiro(ds, "CODIGOEVENTO")));
  ds.FieldByName("SEQ")->SetAsInteger(nDMSQLDataSet().PegarProximoCodigoInt("SINDDISSIDIOCALCULOPARCDET", "SEQ", filtro));
}

void TnMoxDMSindDissidioCalculoParcDet::Editar() {
  TnClientDataSet& ds = *dados_;
  chaveEditada_.clear();
  for (const char* c : kChave) chaveEditada_.push_back(ds.FieldByName(c)->Value());
  ds.Edit();
}

void TnMoxDMSindDissidioCalculoParcDet::Gravar() {
  TnClientDataSet& ds = *dados_;
  const bool inserindo = ds.State() == TDataSetState::dsInsert;
  nClientDataSetBeforePost();
  TParams params;
  std::string sql;
  if (inserindo) {
    std::string valores;
    for (const char* c : kColunas) valores += (valores.empty() ? ":" : ", :") + std::string(c);
    sql = "INSERT INTO SINDDISSIDIOCALCULOPARCDET (" + Lista("") + ") VALUES (" + valores + ")";
  } else {
    std::string sets, onde;
    for (const char* c : kColunas) sets += (sets.empty() ? "" : ", ") + std::string(c) + " = :" + c;
    for (const char* c : kChave) onde += (onde.empty() ? "" : " AND ") + std::string(c) + " = :OLD_" + c;
    sql = "UPDATE SINDDISSIDIOCALCULOPARCDET SET " + sets + " WHERE " + onde;
  }
  for (const char* c : kColunas) {
    TField* f = ds.FieldByName(c);
    params.Add(c, f->DataType()).SetValue(f->Value());
  }
  if (!inserindo)
    for (std::size_t i = 0; i < std::size(kChave); ++i)
      params.Add(std::string("OLD_") + kChave[i], ds.FieldByName(kChave[i])->DataType()).SetValue(chaveEditada_.at(i));
  TTransacao t;
  ExecutarSQLDireto(sql, params);
  t.Commit();
  ds.Post();
}

void TnMoxDMSindDissidioCalculoParcDet::Excluir() {
  TnClientDataSet& ds = *dados_;
  if (ds.IsEmpty()) return;
  TParams params;
  std::string onde;
  for (const char* c : kChave) {
    onde += (onde.empty() ? "" : " AND ") + std::string(c) + " = :" + c;
    params.Add(c, ds.FieldByName(c)->DataType()).SetValue(ds.FieldByName(c)->Value());
  }
  TTransacao t;
  ExecutarSQLDireto("DELETE FROM SINDDISSIDIOCALCULOPARCDET WHERE " + onde, params);
  t.Commit();
  ds.Delete();
}

PL_REGISTER_CLASS(TnMoxDMSindDissidioCalculoParcDet);

}  // namespace staffdesk
