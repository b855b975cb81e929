// TmoxORais: the establishments of a RAIS run and their records.
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ui/MessageTree.h"
#include "wagebase/rais-caged/Dadosrais.h"
#include "wagebase/rais-caged/nmoxORais.h"
#include "wagebase/shared-rules/TributosTerceiro.h"

namespace {

// The days an indemnified notice projects the dismissal by, as the S-2299
// projects it: DIASAVINDEN when given, else the notice's days with its
// proportional part, unless the notice was given before the termination.
const std::string kDiasProjecao =
    "COALESCE(R.DIASAVINDEN, CASE WHEN COALESCE(R.DIASAVISOPREVIO, 0) > 0 AND (R.DATAAVISOPREVIO IS NULL OR "
    "R.DATAAVISOPREVIO >= R.DATARESC) THEN COALESCE(R.DIASPROJECAOAVISO, COALESCE(R.DIASAVISOPREVIO, 0) + "
    "COALESCE(R.DIASAVISOPREVIOPROP, 0)) ELSE 0 END)";

}  // namespace

namespace {

std::string Texto(const pl::TnClientDataSet& ds, const char* campo) {
  const pl::TField* f = ds.FieldByName(campo);
  return f->IsNull() ? std::string() : f->AsString();
}

int Inteiro(const pl::TnClientDataSet& ds, const char* campo) {
  return pl::VarToIntDef(ds.FieldByName(campo)->AsVariant(), 0);
}

// A text read as an integer; 0 when it is not one.
int InteiroOuZero(const std::string& texto) {
  int n = 0;
  return pl::TryStrToInt(pl::Trim(texto), n) ? n : 0;
}

// The digits of a text as an integer; 0 when there are none (or too many).
int DigitosInteiro(const std::string& texto) { return InteiroOuZero(pl::LimparStrToInteger(texto)); }

// The RAIS texts: letters, digits and blanks, accents kept, cut to the width.
std::string Limpo(const std::string& texto, int largura) {
  return pl::LeftStr(pl::Trim(pl::LimparString(texto, false, true, false)), largura);
}

bool Marcado(const std::string& v) {
  const std::string s = pl::UpperCase(pl::Trim(v));
  return s == "1" || s == "S" || s == "T" || s == "TRUE";
}

bool ClasseDoSimples(int classe) { return classe == 2 || classe == 3 || classe == 6 || classe == 8; }

std::string Data(pl::TDateTime d) { return pl::ValorParaSQL(pl::Variant::FromDate(d), pl::kTipoCampoData); }

}  // namespace

std::string TmoxORais::MontarFilterEmp(const std::string& empresasGrupo, const std::string& empresasDigitadas,
                                       int codigoGrupoProc) {
  std::string f = pl::FilterInterval("em.CodigoEmpresa", empresasGrupo);
  const std::string digitadas = pl::Trim(empresasDigitadas);
  if (codigoGrupoProc != 0 && !digitadas.empty()) f += pl::FilterInterval("em.CodigoEmpresa", digitadas, pl::tiNumeric, 0, true, 1);
  return f;
}

std::string TmoxORais::PegarSQLCurTipo1(int gerar, int anoBase, pl::TDateTime primeiroDia, pl::TDateTime ultimoDia,
                                        const std::string& filtroEmpresas) {
  std::string sql =
      "select e.CodigoEmpresa, e.CodigoEstab, em.NomeEmpresa, e.TipoInscr, e.InscrFederal,"
      " TL.DescrTipoLogr as DescrTipoLoGrad, e.EnderEstab as EnderecoEstab, e.NumEnderEstab, e.ComplEnderEstab,"
      " e.BairroEnderEstab, e.CepEnderEstab, m.CodigoRais, m.NomeMunic, e.SiglaEstado, e.DDDFone, e.NumeroFone,"
      " e.CodigoAtivFederal, e.CodigoNaturJurid, e.DataEncerAtiv, e.Email, Cfg.TipoEnquad as PorteEmpresa,"
      " cee.ParticPat, cee.PATServProprio, cee.PATAdmCozinha, cee.PATRefeicaoConv, cee.PATRefeicaoTransp,"
      " cee.PATCestaAlimento, cee.PATAlimConvenio, cef.UtilRateio, cee.CentralRecolhSind, cee.Sindicalizada,"
      " cee.TipoControlePonto, e.INSCRCAEPF"
      " from Empresa em"
      " join CfgEmpresaMox cef on (cef.CodigoEmpresa = em.CodigoEmpresa)"
      " join Estab e on (e.CodigoEmpresa = em.CodigoEmpresa)"
      " join CfgEstabMox cee on (cee.CodigoEmpresa = e.CodigoEmpresa and cee.CodigoEstab = e.CodigoEstab)"
      " join CfgEmpresaKiv Cfg on (Cfg.CodigoEmpresa = em.CodigoEmpresa)"
      " join Municipio m on (m.SiglaEstado = e.SiglaEstado and m.CodigoMunic = e.CodigoMunic)"
      " join TIPOLOGRADOURO TL on (TL.CodigoTipoLogr = e.CodigoTipoLogr)"
      " where e.DataInicioAtiv <= " + Data(ultimoDia) +
      " and (e.DataEncerAtiv >= " + Data(primeiroDia) + " or e.DataEncerAtiv = " + Data(pl::EncodeDate(2100, 12, 31)) +
      ") and cef.GeraRais = '1'" + filtroEmpresas;
  if (gerar != 2)
    sql += " and not exists(Select 1 from RaisReg1 R where R.CodigoEmpresa = e.CodigoEmpresa and R.AnoBase = " +
           pl::ValorParaSQL(anoBase, pl::kTipoCampoInteiro) +
           " and R.Entregue = " + pl::ValorParaSQL(std::to_string(gerar == 1 ? 1 : 0), pl::kTipoCampoTexto) + ")";
  return sql + " order by 1, 2";
}

namespace {

std::string SQLAcidente(pl::TDateTime dataInicial, pl::TDateTime dataFinal, const std::string& filtroEmpresas,
                        bool rateio) {
  const char* t = rateio ? "CR" : "CE";
  const std::string empresas = pl::Trim(filtroEmpresas);
  std::string sql = std::string("SELECT ") + t + ".CODIGOEMPRESA, " + t + ".CODIGOFUNCCONTR, " +
                    (rateio ? "CR.CODIGOOUTEMP, " : "") + "PC.COMPET, E.CODIGOESTRUT, " + t +
                    ".VALOREVENTO FROM PERIODOCALCULO PC JOIN " + (rateio ? "CALCULORATEIO CR" : "CALCULOEVENTO CE") +
                    " ON (" + t + ".CODIGOEMPRESA = PC.CODIGOEMPRESA AND " + t +
                    ".CODIGOPERCALCULO = PC.CODIGOPERCALCULO) JOIN EVENTO E ON (E.CODIGOEVENTO = " + t +
                    ".CODIGOEVENTO) WHERE ";
  sql += empresas.empty() ? std::string(" ") + t + ".CODIGOEMPRESA > 0 "
                          : pl::FilterInterval(std::string(t) + ".CODIGOEMPRESA", empresas, pl::tiNumeric, 0, false);
  sql += std::string(" AND ") + t + ".CODIGOEMPRESA = PC.CODIGOEMPRESA AND " + t +
         ".CODIGOPERCALCULO = PC.CODIGOPERCALCULO AND E.CODIGOEVENTO = " + t + ".CODIGOEVENTO AND PC.COMPET BETWEEN " +
         Data(dataInicial) + " AND " + Data(dataFinal) +
         " AND (E.CODIGOESTRUT LIKE '02.02%' OR E.CODIGOESTRUT LIKE '02.03%' OR E.CODIGOESTRUT LIKE '04.06%'"
         " OR E.CODIGOESTRUT LIKE '05.16%' OR E.CODIGOESTRUT IN ('01.01.03.09', '02.09.01.02', '02.09.01.12'))";
  sql += rateio ? " ORDER BY 1, 2, 3, 4, 5" : " ORDER BY 1, 2, 3, 4";
  return sql;
}

}  // namespace

std::string TmoxORais::PegarSQLAcidenteTrabServMilitar(pl::TDateTime dataInicial, pl::TDateTime dataFinal,
                                                       const std::string& filtroEmpresas) {
  return SQLAcidente(dataInicial, dataFinal, filtroEmpresas, false);
}

std::string TmoxORais::PegarSQLAcidenteTrabServMilitarRat(pl::TDateTime dataInicial, pl::TDateTime dataFinal,
                                                          const std::string& filtroEmpresas) {
  return SQLAcidente(dataInicial, dataFinal, filtroEmpresas, true);
}

std::string TmoxORais::PegarSQLHistoricoLocal() {
  // The termination of the contract whose indemnified notice ends in a
  // payroll period of the year: its notice days carry the contract's end
  // forward, and its cause gives the RAIS termination code.
  static const std::string rescisao =
      " LEFT JOIN RESCISAO R ON (R.CODIGOEMPRESA = F.CODIGOEMPRESA AND R.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR"
      " AND R.COMPLEMENTAR = 0 AND R.DATARESC = F.DATADEM AND R.DATARESC >= DATE '2014-01-01'"
      " AND EXISTS (SELECT 1 FROM FUNCAVISOPREVIO A WHERE A.CODIGOEMPRESA = R.CODIGOEMPRESA"
      " AND A.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR AND A.COMPLEMENTAR = R.COMPLEMENTAR AND A.AVISOPREVIO IN (2, 4))"
      " AND EXISTS (SELECT 1 FROM PERIODOCALCULO P WHERE P.CODIGOEMPRESA = R.CODIGOEMPRESA"
      " AND P.COMPET BETWEEN :pDataInicial AND :pDataFinal"
      " AND ((R.TIPORESCISAO = 1 AND R.DATARESC + " + kDiasProjecao + " BETWEEN P.DATAINICIALFOLHA AND P.DATAFINALFOLHA)"
      " OR (R.TIPORESCISAO = 2 AND R.DATAPGTORESC BETWEEN P.DATAINICIALFOLHA AND P.DATAFINALFOLHA)"
      " OR (R.TIPORESCISAO IN (3, 5) AND EXISTS (SELECT 1 FROM PERIODOCALCULO P7 WHERE P7.CODIGOEMPRESA = R.CODIGOEMPRESA"
      " AND P7.CODIGOPERCALCULO = R.CODIGOPERCALCULO AND P7.CODIGOTIPOCALC = 7"
      " AND P7.DATAPGTO BETWEEN P.DATAINICIALFOLHA AND P.DATAFINALFOLHA)))))"
      " LEFT JOIN CAUSADEMISSAO CD ON (CD.CODIGOCAUSA = R.CODIGOCAUSA)";
  static const std::string noAno =
      " AND (F.DATADEM IS NULL OR F.DATADEM + " + kDiasProjecao + " >= :pDataInicial)";
  return
      // the location rows, with the other-company link starting with them
      "SELECT FL.CODIGOEMPRESA, FL.CODIGOESTAB, FL.CODIGOFUNCCONTR, FL.DATATRANSF, FOE.CODIGOOUTEMP, FL.TIPOADMRAIS,"
      " CD.TIPOAFASTRAIS, O.TIPOOUTEMP, O.TIPOOBRA, FOE.DATAFINAL, FL.TIPOTRANSF, F.DATAADM,"
      " COALESCE(FOE.DATAINICIAL, FL.DATATRANSF) AS DATAINICIAL, FL.DATATRANSF AS DATATRANSFALTERAR"
      " FROM FUNCLOCAL FL"
      " JOIN FUNCCONTRATO F ON (F.CODIGOEMPRESA = FL.CODIGOEMPRESA AND F.CODIGOFUNCCONTR = FL.CODIGOFUNCCONTR)"
      " LEFT JOIN FUNCOUTRAEMP FOE ON (FOE.CODIGOEMPRESA = FL.CODIGOEMPRESA AND FOE.CODIGOFUNCCONTR = FL.CODIGOFUNCCONTR"
      " AND FOE.DATAINICIAL = FL.DATATRANSF)"
      " LEFT JOIN OUTRAEMPEMP O ON (O.CODIGOEMPRESA = FL.CODIGOEMPRESA AND O.CODIGOOUTEMP = FOE.CODIGOOUTEMP)" +
      rescisao +
      " WHERE 1 = 1 %0:s"
      " AND ((FOE.CODIGOOUTEMP IS NOT NULL AND (NOT (COALESCE(O.TIPOOUTEMP, 0) = 1 AND COALESCE(O.TIPOOBRA, 0) IN (1, 3)"
      " AND FL.TIPOTRANSF = 1) OR FL.TIPOTRANSF IN (1, 2)))"
      " OR (FOE.CODIGOOUTEMP IS NULL AND FL.TIPOTRANSF = 1))" +
      noAno + " AND FL.DATATRANSF <= :pDataFinal"
      // the links starting on a day without a location row of their own
      " UNION "
      "SELECT FL.CODIGOEMPRESA, FL.CODIGOESTAB, FOE.CODIGOFUNCCONTR, FL.DATATRANSF, FOE.CODIGOOUTEMP, FL.TIPOADMRAIS,"
      " CD.TIPOAFASTRAIS, O.TIPOOUTEMP, O.TIPOOBRA, FOE.DATAFINAL, FL.TIPOTRANSF, F.DATAADM, FOE.DATAINICIAL,"
      " FOE.DATAINICIAL"
      " FROM FUNCOUTRAEMP FOE"
      " JOIN FUNCCONTRATO F ON (F.CODIGOEMPRESA = FOE.CODIGOEMPRESA AND F.CODIGOFUNCCONTR = FOE.CODIGOFUNCCONTR)"
      " JOIN FUNCLOCAL FL ON (FL.CODIGOEMPRESA = FOE.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = FOE.CODIGOFUNCCONTR"
      " AND FL.DATATRANSF = (SELECT MAX(X.DATATRANSF) FROM FUNCLOCAL X WHERE X.CODIGOEMPRESA = FOE.CODIGOEMPRESA"
      " AND X.CODIGOFUNCCONTR = FOE.CODIGOFUNCCONTR AND X.TIPOTRANSF = 1 AND X.DATATRANSF <= FOE.DATAINICIAL))"
      " LEFT JOIN OUTRAEMPEMP O ON (O.CODIGOEMPRESA = FOE.CODIGOEMPRESA AND O.CODIGOOUTEMP = FOE.CODIGOOUTEMP)" +
      rescisao +
      " WHERE 1 = 1 %0:s"
      " AND NOT EXISTS (SELECT 1 FROM FUNCLOCAL Y WHERE Y.CODIGOEMPRESA = FOE.CODIGOEMPRESA"
      " AND Y.CODIGOFUNCCONTR = FOE.CODIGOFUNCCONTR AND Y.DATATRANSF = FOE.DATAINICIAL)" +
      noAno + " AND FOE.DATAINICIAL <= :pDataFinal"
      // the return to the own company after the last link of a contract
      // that left in the year, up to the end of its notice
      " UNION "
      "SELECT FL.CODIGOEMPRESA, FL.CODIGOESTAB, FOE.CODIGOFUNCCONTR, FOE.DATAFINAL + 1, FOE.CODIGOOUTEMP, FL.TIPOADMRAIS,"
      " CD.TIPOAFASTRAIS, O.TIPOOUTEMP, O.TIPOOBRA, R.DATARESC + " + kDiasProjecao + ", FL.TIPOTRANSF, F.DATAADM,"
      " FOE.DATAFINAL + 1, FOE.DATAFINAL + 1"
      " FROM FUNCOUTRAEMP FOE"
      " JOIN FUNCCONTRATO F ON (F.CODIGOEMPRESA = FOE.CODIGOEMPRESA AND F.CODIGOFUNCCONTR = FOE.CODIGOFUNCCONTR)"
      " JOIN RESCISAO R ON (R.CODIGOEMPRESA = F.CODIGOEMPRESA AND R.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR"
      " AND R.COMPLEMENTAR = 0 AND R.DATARESC = F.DATADEM AND R.TIPORESCISAO IN (1, 2))"
      " JOIN PERIODOCALCULO P ON (P.CODIGOEMPRESA = R.CODIGOEMPRESA AND P.COMPET BETWEEN :pDataInicial AND :pDataFinal"
      " AND ((R.TIPORESCISAO = 1 AND R.DATARESC + " + kDiasProjecao + " BETWEEN P.DATAINICIALFOLHA AND P.DATAFINALFOLHA)"
      " OR (R.TIPORESCISAO = 2 AND R.DATAPGTORESC BETWEEN P.DATAINICIALFOLHA AND P.DATAFINALFOLHA)))"
      " JOIN FUNCLOCAL FL ON (FL.CODIGOEMPRESA = FOE.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = FOE.CODIGOFUNCCONTR"
      " AND FL.DATATRANSF = (SELECT MAX(X.DATATRANSF) FROM FUNCLOCAL X WHERE X.CODIGOEMPRESA = FOE.CODIGOEMPRESA"
      " AND X.CODIGOFUNCCONTR = FOE.CODIGOFUNCCONTR AND X.TIPOTRANSF = 1 AND X.DATATRANSF <= FOE.DATAFINAL))"
      " LEFT JOIN OUTRAEMPEMP O ON (O.CODIGOEMPRESA = FOE.CODIGOEMPRESA AND O.CODIGOOUTEMP = FOE.CODIGOOUTEMP)"
      " LEFT JOIN CAUSADEMISSAO CD ON (CD.CODIGOCAUSA = R.CODIGOCAUSA)"
      " WHERE 1 = 1 %0:s"
      " AND FOE.DATAFINAL = (SELECT MAX(Z.DATAFINAL) FROM FUNCOUTRAEMP Z WHERE Z.CODIGOEMPRESA = FOE.CODIGOEMPRESA"
      " AND Z.CODIGOFUNCCONTR = FOE.CODIGOFUNCCONTR AND Z.DATAFINAL <= P.DATAINICIALFOLHA)"
      " AND EXTRACT(YEAR FROM FOE.DATAFINAL) = EXTRACT(YEAR FROM R.DATARESC)"
      " AND (EXTRACT(YEAR FROM R.DATARESC + " + kDiasProjecao + ") > EXTRACT(YEAR FROM R.DATARESC)"
      " OR NOT EXISTS (SELECT 1 FROM FUNCOUTRAEMP W WHERE W.CODIGOEMPRESA = FOE.CODIGOEMPRESA"
      " AND W.CODIGOFUNCCONTR = FOE.CODIGOFUNCCONTR AND W.DATAINICIAL > FOE.DATAINICIAL"
      " AND W.DATAINICIAL < R.DATARESC + " + kDiasProjecao + "))"
      " ORDER BY 1, 3, 13, 4";
}

void TmoxORais::PrepararParametros(int anoBase) {
  FDataInicial = pl::EncodeDate(anoBase, 1, 1);
  FDataFinal = pl::EncodeDate(anoBase, 12, 31);
  if (!FParams) {
    FParams = std::make_unique<pl::TParams>();
    FParams->Add("pCodigoEmpresa", pl::ftInteger);
    FParams->Add("pCodigoEstab", pl::ftInteger);
    FParams->Add("pDataInicial", pl::ftDate);
    FParams->Add("pDataFinal", pl::ftDate);
    FParams->Add("pCodigoFuncContr", pl::ftInteger);
    FParams->Add("pDataDem", pl::ftDate);
    FParams->Add("pCodigoOutEmp", pl::ftInteger);
    FParams->Add("pCompetInicial", pl::ftDate);
    FParams->Add("pCompetFinal", pl::ftDate);
    FParams->Add("pCodigoEvento", pl::ftInteger);
  }
  FParams->ParamByName("pCodigoEvento").SetAsInteger(5002);
  FParams->ParamByName("pDataInicial").SetAsDate(FDataInicial);
  FParams->ParamByName("pCompetInicial").SetAsDate(FDataInicial);
  FParams->ParamByName("pDataFinal").SetAsDate(FDataFinal);
  FParams->ParamByName("pCompetFinal").SetAsDate(FDataFinal);
  FParams->ParamByName("pDataDem").SetAsDate(pl::EncodeDate(anoBase - 1, 12, 31));
  FPrefixo = "00";
}

void TmoxORais::AdicionarEstabelecimento(int semMovimento, const std::string& prefixo, std::int64_t inscricao,
                                         std::int64_t inscricaoOutEmp, int tipoInscrOutEmp, int codigoOutEmp) {
  if (!FRais || !ACurTipo1 || !FParams)
    throw pl::Exception("TmoxORais.AdicionarEstabelecimento: a geração da RAIS não foi iniciada");
  const pl::TnClientDataSet& e = *ACurTipo1;
  FIndiceEstab = FRais->AddReg1();
  TReg1& r = FRais->GetReg1(FIndiceEstab);
  const int empresa = Inteiro(e, "CODIGOEMPRESA");

  r.SemMovimento = semMovimento;
  r.TipoInscr = Inteiro(e, "TIPOINSCR") == 2 ? 1 : 3;
  r.PrefixoEstab = prefixo;
  r.InscrEstab = inscricao;
  r.CodigoEmpresa = empresa;
  r.InscrCaepf = pl::Trim(pl::LimparString(Texto(e, "INSCRCAEPF"), false, true, false));
  r.NomeEstab = Limpo(Texto(e, "NOMEEMPRESA"), 52);
  r.EnderEstab = Limpo(Texto(e, "DESCRTIPOLOGRAD") + " " + Texto(e, "ENDERECOESTAB"), 40);
  r.NumeroEnder = InteiroOuZero(Texto(e, "NUMENDERESTAB"));
  r.ComplEnder = Limpo(Texto(e, "COMPLENDERESTAB"), 21);
  r.Bairro = Limpo(Texto(e, "BAIRROENDERESTAB"), 19);
  r.Cep = DigitosInteiro(Texto(e, "CEPENDERESTAB"));
  r.CodigoMunicRais = InteiroOuZero(Texto(e, "CODIGORAIS"));
  r.NomeMunic = pl::UpperCase(Limpo(Texto(e, "NOMEMUNIC"), 30));
  r.SiglaEstado = Texto(e, "SIGLAESTADO");
  r.DDDFone = InteiroOuZero(Texto(e, "DDDFONE"));
  r.NumeroFone = InteiroOuZero(Texto(e, "NUMEROFONE"));
  r.EMail = pl::LeftStr(Texto(e, "EMAIL"), 45);
  r.AtivFederal = DigitosInteiro(Texto(e, "CODIGOATIVFEDERAL"));
  r.NaturJuridica = DigitosInteiro(Texto(e, "CODIGONATURJURID"));
  r.CodigoOutEmp = codigoOutEmp;
  r.CEIVincCNPJ = inscricaoOutEmp != 0 && tipoInscrOutEmp == 2 ? 0 : inscricaoOutEmp;

  const int porte = Inteiro(e, "PORTEEMPRESA");
  r.PorteEmp = static_cast<std::uint8_t>(porte == 1 || porte == 4 ? 3 : porte == 3 ? 1 : porte);
  r.OptanteSimples = 2;
  const pl::TDateTime dataPorte = pl::DateOf(pl::EndOfTheMonth(FDataFinal));
  if (empresa != FPorteEmpresa || dataPorte != FPorteData) {
    FPorteClasse = PegarPorteEmp(empresa, dataPorte);
    FPorteEmpresa = empresa;
    FPorteData = dataPorte;
  }
  if (r.PorteEmp == 1 || r.PorteEmp == 2) {
    r.OptanteSimples = ClasseDoSimples(FPorteClasse) ? 1 : 2;
  } else if (ClasseDoSimples(FPorteClasse) && MsgLista) {
    const pl::TnNoMsg no = MsgLista->MsgTree(
        1, "Empresa com Enquadramento discordante do Porte Empresa - Verifique as informações de acordo com manual da Rais");
    MsgLista->MsgTree(2, "Empresa: " + pl::FormatFloat("0000", empresa), no);
  }

  r.ParticPAT = Marcado(Texto(e, "PARTICPAT")) ? 1 : 2;
  r.PorcServProp = Inteiro(e, "PATSERVPROPRIO");
  r.PorcAdmCozinha = Inteiro(e, "PATADMCOZINHA");
  r.PorcRefConv = Inteiro(e, "PATREFEICAOCONV");
  r.PorcRefTransp = Inteiro(e, "PATREFEICAOTRANSP");
  r.PorcCestaAlim = Inteiro(e, "PATCESTAALIMENTO");
  r.PorcAlimConv = Inteiro(e, "PATALIMCONVENIO");
  const pl::TField* encer = e.FieldByName("DATAENCERATIV");
  const pl::TDateTime dataEncer = encer->IsNull() ? 0 : pl::DateOf(encer->AsDateTime());
  r.DataEncer = dataEncer >= FDataInicial && dataEncer <= FDataFinal ? dataEncer : 0;
  r.EncerAtiv = r.DataEncer != 0 ? 1 : 2;

  FParams->ParamByName("pCodigoEmpresa").SetAsInteger(empresa);
  FParams->ParamByName("pCodigoEstab").SetAsInteger(Inteiro(e, "CODIGOESTAB"));
  if (!ACurNumerProp)
    ACurNumerProp = pl::ExecutarSQL("Funcionario09", *FParams);
  else
    pl::RefreshSQL(*ACurNumerProp, *FParams);
  if (!ACurNumerProp->IsEmpty())
    r.Propriet = static_cast<std::uint8_t>(pl::VarToIntDef(ACurNumerProp->Fields(0)->AsVariant(), 0));
  if (!ACurDataBase)
    ACurDataBase = pl::ExecutarSQL("Funcionario10", *FParams);
  else
    pl::RefreshSQL(*ACurDataBase, *FParams);
  const int mesDataBase = ACurDataBase->IsEmpty() ? 0 : pl::VarToIntDef(ACurDataBase->Fields(0)->AsVariant(), 0);
  r.MesDataBase = static_cast<std::uint8_t>(mesDataBase == 0 ? 5 : mesDataBase);

  r.InscrFedMensSind = r.InscrFedContrSind = r.InscrFedTaxaAssist = r.InscrFedCustConfed = 0;
  r.ValorMensSind = r.ValorContrSind = r.ValorTaxaAssist = r.ValorCustConfed = 0;
  if (codigoOutEmp == 0) {
    if (!ACurGRCSEmp)
      ACurGRCSEmp = pl::ExecutarSQL("GRCSEmpresa01", *FParams);
    else
      pl::RefreshSQL(*ACurGRCSEmp, *FParams);
    pl::TnClientDataSet& g = *ACurGRCSEmp;
    for (g.First(); !g.Eof(); g.Next()) {
      const int codigo = pl::VarToIntDef(g.Fields(0)->AsVariant(), 0);
      if (codigo < 9991 || codigo > 9994 || pl::VarToIntDef(g.Fields(1)->AsVariant(), -1) != 0) continue;
      std::int64_t inscr = 0;
      const std::string digitos = pl::LimparStrToInteger(g.Fields(2)->AsString());
      if (digitos.empty() || !pl::TryStrToInt64(digitos, inscr))
        throw pl::Exception("Inscrição federal do sindicato inválida na contribuição " + std::to_string(codigo) +
                            " da empresa " + std::to_string(empresa) + ": \"" + g.Fields(2)->AsString() + "\"");
      const double valor = g.Fields(3)->IsNull() ? 0.0 : g.Fields(3)->AsFloat();
      switch (codigo) {
        case 9994: r.InscrFedMensSind = inscr; r.ValorMensSind = valor; break;
        case 9991: r.InscrFedContrSind = inscr; r.ValorContrSind = valor; break;
        case 9992: r.InscrFedTaxaAssist = inscr; r.ValorTaxaAssist = valor; break;
        default: r.InscrFedCustConfed = inscr; r.ValorCustConfed = valor; break;
      }
    }
  }
  r.CentralRecolhSind = static_cast<std::uint8_t>(Inteiro(e, "CENTRALRECOLHSIND") == 1 ? 1 : 2);
  r.Sindicalizada = static_cast<std::uint8_t>(Inteiro(e, "SINDICALIZADA") == 1 ? 1 : 2);
  r.TipoControlePonto = Texto(e, "TIPOCONTROLEPONTO");
}
