#include "staffdesk/esocialimport/persistence/nMoxDPReverterPersistenciaRemuneracaoImpXML.h"

#include <exception>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Enums.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/Excecoes.h"
#include "platform/ui/Dialogos.h"

namespace staffdesk {

namespace {

const pl::ParamItemDef kForm[] = {
    {.Alias = "pCodigoEmpresa",
     .Caption = "Empresa",
     .Dicionario = "CODIGOEMPRESA",
     .Requerid = true,
     .CaptionSeparador = "Persistir Remuneracao"},
    {.Alias = "pCodigoFuncionario", .Caption = "Funcionário", .Dicionario = "CODIGOFUNCCONTR"},
    {.Alias = "pCompetencia", .Caption = "Competência", .Dicionario = "DICDATAMESANO", .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pCodigoTipoCalc", .Caption = "Tipo Cálculo", .Dicionario = "CodigoTipoCalc"},
};

// A whole number of the panel; -1 when empty, -2 when not a whole number.
int Inteiro(const std::string& texto) {
  const std::string t = pl::Trim(texto);
  if (t.empty()) return -1;
  int v = 0;
  return pl::TryStrToInt(t, v) && v >= 0 ? v : -2;
}

// "03/2024", "2024-03" or a full date: the first day of the month; 0 when
// the text is none of them.
pl::TDateTime Competencia(const std::string& texto) {
  const std::string c = pl::Trim(texto);
  pl::TDateTime d = 0;
  if (pl::TryStrToDateTime(c, d) || pl::TryStrToDateTime("01/" + c, d)) return pl::StartOfTheMonth(d);
  if (c.size() == 7 && c[4] == '-') {
    int ano = 0, mes = 0;
    if (pl::TryStrToInt(c.substr(0, 4), ano) && pl::TryStrToInt(c.substr(5, 2), mes) &&
        pl::TryEncodeDate(ano, mes, 1, d))
      return d;
  }
  return 0;
}

// One of the two selects: the persisted items, with the contract found by
// the eSocial registration (`comMatricula`) or by the CPF.
std::string Select(bool comMatricula) {
  std::string s =
      " SELECT R.CODIGOEMPRESA, CAST(TRIM(R.PERAPUR) || CASE WHEN R.INDAPURACAO = 2 THEN '-12-01' ELSE '-01' END AS "
      "DATE) AS PERAPUR, FC.CODIGOFUNCCONTR, R.CPFTRAB, R.IDEVENTO, R.INDAPURACAO, I.STATUSINFOPERAPUR, CASE WHEN "
      "R.INDAPURACAO = 2 THEN 21 WHEN RR.NATRUBR = 5501 THEN 8 WHEN RR.NATRUBR = 5504 THEN 20 WHEN RR.NATRUBR = 1300 "
      "THEN 12 ELSE 1 END AS TIPOCALCULO FROM IMPXMLREMUNERACAO R JOIN IMPXMLINFOPERAPUR I ON I.CODIGOEMPRESA = "
      "R.CODIGOEMPRESA AND I.IDEVENTO = R.IDEVENTO AND I.CPFTRAB = R.CPFTRAB LEFT JOIN IMPXMLRUBRICARELAC RR ON "
      "I.CODIGOEMPRESA = RR.CODIGOEMPRESA AND I.CODRUBR = RR.CODRUBR JOIN IMPXMLDMDEVTRAB DM ON DM.CODIGOEMPRESA = "
      "I.CODIGOEMPRESA AND DM.IDEVENTO = I.IDEVENTO AND DM.CPFTRAB = I.CPFTRAB AND DM.IDEDMDEV = I.IDEDMDEV ";
  if (comMatricula)
    s += "JOIN FUNCCONTRATO FC ON I.MATRICULA = FC.MATRICULAESOCIAL AND DM.CODCATEG = FC.CATEGESOCIAL AND "
         "DM.CODIGOEMPRESA = FC.CODIGOEMPRESA JOIN FUNCPESSOA FP ON FC.CODIGOFUNCPESSOA = FP.CODIGOFUNCPESSOA WHERE "
         "I.MATRICULA IS NOT NULL";
  else
    s += "JOIN FUNCPESSOA FP ON SUBSTRING(REPLACE(FP.CPFFUNC, '.', '') FROM 1 FOR 9) = SUBSTRING(REPLACE(R.CPFTRAB, "
         "'.', '') FROM 1 FOR 9) JOIN FUNCCONTRATO FC ON FC.CODIGOFUNCPESSOA = FP.CODIGOFUNCPESSOA AND "
         "FC.CATEGESOCIAL = DM.CODCATEG AND FC.CODIGOEMPRESA = DM.CODIGOEMPRESA WHERE I.MATRICULA IS NULL";
  return s + " AND I.STATUSINFOPERAPUR = 4";
}

}  // namespace

void TnMoxDPReverterPersistenciaRemuneracaoImpXML::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                                    const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "08 Utilitários\\105 Saneamento e Adequações ao eSocial\\05 Portabilidade";
  a.SetCaption("Persistência Remuneração");
  a.SetControlaDireito(false);
}

std::span<const pl::ParamItemDef> TnMoxDPReverterPersistenciaRemuneracaoImpXML::FormParams() const { return kForm; }

void TnMoxDPReverterPersistenciaRemuneracaoImpXML::DataModuleCreate() {
  pl::TnDMDovodOroza::DataModuleCreate();
  // Every row is reverted in a transaction of its own.
  SetNaoCriarTrans(true);
}

void TnMoxDPReverterPersistenciaRemuneracaoImpXML::DepoisConfigurar(pl::TnFrmVisual& form) {
  SetMsgTreeExibir(true);
  pl::TnDMDovodOroza::DepoisConfigurar(form);
}

void TnMoxDPReverterPersistenciaRemuneracaoImpXML::ValidarDado() {
  pl::TnDMDovodOroza::ValidarDado();
  for (const char* alias : {"pCodigoEmpresa", "pCodigoFuncionario", "pCodigoTipoCalc"})
    if (Inteiro(Param(alias)) == -2)
      throw pl::EnParam(alias, "Valor inválido: \"" + Param(alias) + "\" não é um número inteiro.");
  if (!pl::Trim(Param("pCompetencia")).empty() && Competencia(Param("pCompetencia")) == 0)
    throw pl::EnParam("pCompetencia", "Competência inválida: \"" + Param("pCompetencia") + "\"");
}

void TnMoxDPReverterPersistenciaRemuneracaoImpXML::SetControl(pl::IWizardControl* controle) {
  FWizardControl = controle;
  if (FWizardControl) FWizardControl->RegistrarProximoItem(this, [] {});
}

std::string TnMoxDPReverterPersistenciaRemuneracaoImpXML::MontarSQL() const {
  std::string filtros;
  const int empresa = Inteiro(Param("pCodigoEmpresa")), contrato = Inteiro(Param("pCodigoFuncionario"));
  if (empresa >= 0) filtros += "   AND R.CODIGOEMPRESA = " + pl::InteiroParaSQL(empresa);
  if (contrato >= 0) filtros += "   AND FC.CODIGOFUNCCONTR = " + pl::InteiroParaSQL(contrato);
  std::string sql = "SELECT * FROM (" + Select(true) + filtros + " UNION " + Select(false) + filtros +
                    ") REMUN WHERE 1 = 1";
  const pl::TDateTime compet = Competencia(Param("pCompetencia"));
  if (compet > 0) sql += "   AND PERAPUR = " + pl::DataParaSQL(compet);
  const int tipo = Inteiro(Param("pCodigoTipoCalc"));
  if (tipo >= 0) sql += "   AND TIPOCALCULO = " + pl::InteiroParaSQL(tipo);
  return sql + " ORDER BY CODIGOEMPRESA, PERAPUR, CODIGOFUNCCONTR, IDEVENTO, TIPOCALCULO";
}

int TnMoxDPReverterPersistenciaRemuneracaoImpXML::PegarCodigoPerCalculo(int empresa, int tipoCalculo,
                                                                        pl::TDateTime competencia) const {
  const pl::Variant v = pl::nDMSQLDataSet().PegarValorCampo(
      "PERIODOCALCULO", "CODIGOPERCALCULO",
      "CODIGOEMPRESA = " + pl::InteiroParaSQL(empresa) + " AND CODIGOTIPOCALC = " + pl::InteiroParaSQL(tipoCalculo) +
          " AND COMPET = " + pl::DataParaSQL(competencia));
  if (v.IsClear())
    throw pl::Exception("não existe período de cálculo do tipo " + std::to_string(tipoCalculo) + " na competência " +
                        pl::FormatDateTime("mm/yyyy", competencia) + ".");
  return pl::VarToIntDef(v, 0);
}

void TnMoxDPReverterPersistenciaRemuneracaoImpXML::Executar() {
  LimparMsgTreeLista();
  pl::TnDMDovodOroza::Executar();
  if (pl::nMessageDlg("Tem certeza que deseja reverter os dados gravados? Essa ação resultará na perda das "
                      "alterações feitas desde a última gravação.",
                      pl::mtWarning, {"Confirmar", "Cancelar"}, 1, 1) != 0)
    return;
  auto ds = pl::ExecutarSQL(MontarSQL());
  if (ds->Eof()) {
    MsgTree(pl::ntMsgErro, "Não existem dados na importação de XML com estes filtros. Verifique!");
    return;
  }
  for (; !ds->Eof(); ds->Next()) {
    try {
      pl::TTransacao t(pl::nDMConexao(), 1);
      const int empresa = ds->FieldByName("CODIGOEMPRESA")->AsInteger();
      const int contrato = ds->FieldByName("CODIGOFUNCCONTR")->AsInteger();
      const int periodo = PegarCodigoPerCalculo(empresa, ds->FieldByName("TIPOCALCULO")->AsInteger(),
                                                ds->FieldByName("PERAPUR")->AsDateTime());
      pl::ExecutarSQLDireto("DELETE FROM CALCULOEVENTO WHERE CODIGOEMPRESA = :E   AND CODIGOPERCALCULO = :P   AND "
                            "CODIGOFUNCCONTR = :F",
                            pl::Variant(std::vector<pl::Variant>{empresa, periodo, contrato}));
      // The payments the persistence recorded from the S-1210 go with the items.
      pl::ExecutarSQLDireto("DELETE FROM FUNCPERCALCULOPGTO WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P AND "
                            "CODIGOFUNCCONTR = :F",
                            pl::Variant(std::vector<pl::Variant>{empresa, periodo, contrato}));
      pl::ExecutarSQLDireto("UPDATE IMPXMLINFOPERAPUR   SET STATUSINFOPERAPUR = 0 WHERE CODIGOEMPRESA = :E   AND "
                            "INDAPURACAO = :I   AND CPFTRAB = :C   AND IDEVENTO = :V",
                            pl::Variant(std::vector<pl::Variant>{empresa, ds->FieldByName("INDAPURACAO")->AsVariant(),
                                                                 ds->FieldByName("CPFTRAB")->AsVariant(),
                                                                 ds->FieldByName("IDEVENTO")->AsVariant()}));
      t.Commit();
      MsgTree(pl::ntMsgConfirmacao, "Reversão realizada com sucesso.");
    } catch (const std::exception& e) {
      MsgTree(pl::ntMsgErro, std::string("Ocorreram erros ao reverter a importação: ") + e.what());
    }
  }
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPReverterPersistenciaRemuneracaoImpXML);
