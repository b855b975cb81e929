// Where the contract was registered and what surrounds it: locations and the
// location each came from, earlier contracts, complementary data, work cards
// and digital work-card annotations.
#include <string>

#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Dicionario.h"
#include "staffdesk/recordsheets/FichaRegistroInterno.h"
#include "staffdesk/recordsheets/nMoxDPFichaRegistroBase.h"

using namespace pl;
using ficha::TnCampoFicha;

namespace {

using C = TnCampoFicha;
constexpr bool H = true;  // hidden

const C kLocais[] = {
    {"CodigoEmpresa", ftInteger, 0, false, "Código Empresa"},
    {"CodigoEstab", ftInteger, 0, false, "Código Estab."},
    {"CodigoFuncContr", ftInteger, 0, false, "Código Func. Contr."},
    {"DataAdm", ftDate, 0, false, "Data Adm."},
    {"DataTransf", ftDate, 0, false, "Data Transf."},
    {"InscrFederal", ftString, 20, false, "Inscr. Federal"},
    {"NomeEstab", ftString, 100, false, "Nome Estab."},
    {"NomeFantasia", ftString, 100, false, "Nome Fantasia"},
    {"LivroReg", ftString, 20, false, "Livro Reg."},
    {"LivroRegistro", ftString, 20, false, "Livro Registro"},
    {"FolhaLivroReg", ftString, 20, false, "Folha Livro Reg."},
    {"ClassifOrgan", ftString, 20, false, "Classif. Organ."},
    {"DescrOrgan", ftString, 50, false, "Descr. Organ."},
    {"NomeEstabCompleto", ftString, 20, false, "Nome Estab. Completo"},
};

const C kLocaisAnterior[] = {
    {"CodigoEmpresa", ftInteger},   {"CodigoEstab", ftInteger},         {"CodigoFunccontr", ftInteger},
    {"DataTransf", ftDate},         {"CodigoEmpresaAnt", ftInteger},    {"CodigoEstabAnt", ftInteger},
    {"NomeEstabAnt", ftString, 80}, {"InscrFederalAnt", ftString, 20},  {"CodigoFuncContrAnt", ftInteger},
    {"LivroRegAnt", ftString, 20},  {"FolhaLivroRegAnt", ftString, 20}, {"FichaRegAnt", ftString, 20},
    {"OBS_Ant", ftString, 80},
};

const C kContrAnt[] = {
    {"CodigoEmpresa", ftInteger, 0, false, "", "", H},
    {"CodigoEstab", ftSmallint, 0, false, "", "", H},
    {"CodigoFuncContr", ftInteger, 0, false, "", "", H},
    {"DataInicial", ftDateTime},
    {"DataFinal", ftDateTime},
    {"TipoInscr", ftInteger},
    {"InscrFederal", ftString, 18, false, "", "", H},
    {"Matricula", ftString, 30, false, "Matrícula"},
    {"CodigoAgenteNocivo", ftInteger, 0, false, "Agente Nocivo"},
    {"NomeEmp", ftString, 50, false, "Nome da Empresa"},
    {"Atividade", ftString, 20},
    {"RegimeAtiv", ftInteger, 0, false, "Regime da Atividade"},
    {"MesDesconsiderar", ftInteger, 0, false, "Número de Meses à Desconsiderar"},
    {"FormaDeslig", ftInteger},
};

const C kComplementar[] = {
    {"CodigoEmpresa", ftInteger, 0, false, "", "", H},
    {"CodigoEstab", ftInteger, 0, false, "", "", H},
    {"CodigoFuncContr", ftInteger, 0, false, "", "", H},
    {"ConjugeTrabalha", ftString, 5, false, "Cônjuge Trabalha", "1=Sim;0=Não"},
    {"SalarioConjuge", ftBCD, 2, false, "Salário Conjuge"},
    {"CasaPropria", ftString, 5, false, "Casa Própria", "1=Sim;0=Não"},
    {"ValorAluguel", ftBCD, 2, false, "Valor Aluguel/SFH"},
    {"DataPrimCNH", ftDate, 0, false, "Data Primeira CNH"},
    {"GrupoSanguineo", ftString, 5, false, "Grupo Sanguíneo"},
    {"FatorRHSang", ftString, 5, false, "Fator RH Sanguíneo"},
    {"FoneResid", ftString, 20, false, "Telefone Residencial"},
    {"FoneCelular", ftString, 20, false, "Telefone Celular"},
    {"FoneRecado1", ftString, 20, false, "Telefone Recado 1"},
    {"ContatoRecado1", ftString, 20, false, "Contato Recado 1"},
    {"FoneRecado2", ftString, 20, false, "Telefone Recado 2"},
    {"ContatoRecado2", ftString, 20, false, "Contato Recado 2"},
    {"ControleExterno", ftString, 20, false, "Controle Externo"},
    {"NumeroConvenio", ftString, 20, false, "Número Convênio"},
    {"Fumante", ftString, 5, false, "Fumante?", "1=Sim;0=Não"},
    {"ConsomeAlcool", ftString, 5, false, "Consome Álcool?", "1=Sim;0=Não"},
};

const C kCTPS[] = {
    {"CodigoEmpresa", ftInteger, 0, false, "Codigo Empresa"},
    {"CodigoFuncContr", ftInteger, 0, false, "Código Funcionário"},
    {"DataInicial", ftDate, 0, false, "Data Inicial"},
    {"NumeroCTPS", ftString, 20, false, "Número"},
    {"SerieCTPS", ftString, 5, false, "Série"},
    {"SiglaEstadoCTPS", ftString, 2, false, "Sigla Estado"},
    {"ExpedCTPS", ftDate, 0, false, "Data Expedição"},
};

const C kAnotacoesCTPSDigital[] = {
    {"CODIGOEMPRESA", ftSmallint, 0, false, "", "", H},
    {"CODIGOFUNCCONTR", ftInteger, 0, false, "", "", H},
    {"DATAINICIAL", ftDate, 0, false, "Data Inicial"},
    {"SEQ", ftInteger, 0, false, "", "", H},
    {"OBSERVACAO", ftString, 255, false, "Observação/Anotação CTPS Digital"},
};

}  // namespace

std::span<const TnCampoFicha> ficha::LayoutLocais(std::string_view ds) {
  if (SameText(ds, "cdsFuncLocais")) return kLocais;
  if (SameText(ds, "cdsFuncLocaisAnterior")) return kLocaisAnterior;
  if (SameText(ds, "cdsFuncContrAnt")) return kContrAnt;
  if (SameText(ds, "cdsFuncComplementar")) return kComplementar;
  if (SameText(ds, "cdsFuncCTPS")) return kCTPS;
  if (SameText(ds, "cdsAnotacoesCTPSDigital")) return kAnotacoesCTPSDigital;
  return {};
}

namespace {
// Runs `passo` and releases the query result whatever happens.
template <class F>
void Liberando(std::unique_ptr<TnClientDataSet>& dados, F&& passo) {
  try {
    passo();
  } catch (...) {
    dados.reset();
    throw;
  }
  dados.reset();
}
}  // namespace

void TnMoxFichaRegistroBase::CarregarLocais() {
  if (!Historicos.Contem(hiLocaisFiliais)) return;
  ficha::Preparar(cdsFuncLocais);
  const std::string sql = MontarSQL(
      "SELECT FL.CODIGOEMPRESA, FL.DATATRANSF, FL.CODIGOESTAB, FL.CLASSIFORGAN, FC.CODIGOFUNCCONTR, "
      "FC.DATAADM, "
      "ES.NOMEESTAB, ES.NOMEFANTASIA, ES.INSCRFEDERAL, ES.NOMEESTAB AS NOMEESTABCOMPLETO, O.DESCRORGAN, "
      "CASE WHEN FL.FICHAREG IS NOT NULL AND FL.FICHAREG <> '0' AND FL.FICHAREG <> '' "
      "THEN 'n. ' || CAST(FL.FICHAREG AS VARCHAR(10)) "
      "ELSE 'L. n. ' || CAST(FL.LIVROREG AS VARCHAR(10)) || ' e FL. n. ' || CAST(FL.FOLHALIVROREG AS "
      "VARCHAR(10)) "
      "END AS LIVROREG, CAST(FL.LIVROREG AS VARCHAR(10)) AS LIVROREGISTRO, "
      "COALESCE(FL.FOLHALIVROREG, '0') AS FOLHALIVROREG "
      "FROM FUNCCONTRATO FC JOIN FUNCLOCAL FL ON " +
      ficha::RegraLocalR4() +
      " JOIN ESTAB ES ON ES.CODIGOEMPRESA = FL.CODIGOEMPRESA AND ES.CODIGOESTAB = FL.CODIGOESTAB "
      "JOIN ORGANOGRAMA O ON O.CODIGOEMPRESA = FL.CODIGOEMPRESA AND O.CODIGOESTAB = FL.CODIGOESTAB "
      "AND O.CLASSIFORGAN = FL.CLASSIFORGAN %0:s "
      "ORDER BY FL.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, FL.DATATRANSF, FL.CODIGOESTAB");
  AbrirDados(sql);
  Liberando(FDados, [&] { CopiarLocais(); });
  CarregarLocaisAnteriores();
}

void TnMoxFichaRegistroBase::CopiarLocais() {
  CopiarRegistros(*FDados, cdsFuncLocais);
  TraduzirCodigos(cdsFuncLocais);
}

void TnMoxFichaRegistroBase::CarregarLocaisAnteriores() {
  if (!Historicos.Contem(hiLocaisFiliais)) return;
  ficha::Preparar(cdsFuncLocaisAnterior);
  const std::string sql = MontarSQL(
      "SELECT FL.CODIGOEMPRESA, FL.CODIGOESTAB, FL.CODIGOFUNCCONTR, FL.DATATRANSF, "
      "FLA.CODIGOEMPRESA AS CODIGOEMPRESAANT, FLA.CODIGOESTAB AS CODIGOESTABANT, "
      "FLA.CODIGOFUNCCONTR AS CODIGOFUNCCONTRANT, FLA.LIVROREG AS LIVROREGANT, "
      "FLA.FOLHALIVROREG AS FOLHALIVROREGANT, FLA.FICHAREG AS FICHAREGANT, E.NOMEESTAB AS NOMEESTABANT, "
      "E.INSCRFEDERAL AS INSCRFEDERALANT, "
      "'livro n° ' || CAST(COALESCE(FLA.LIVROREG, '0') AS VARCHAR(15)) || ', ficha registro n° ' || "
      "CAST(FLA.FICHAREG AS VARCHAR(15)) || ' e folha livro registro n° ' || "
      "CAST(COALESCE(FLA.FOLHALIVROREG, '0') AS VARCHAR(15)) AS OBS_ANT "
      "FROM FUNCLOCAL FL JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = FL.CODIGOEMPRESA "
      "AND FC.CODIGOFUNCCONTR = FL.CODIGOFUNCCONTR AND FL.TIPOTRANSF = 1 "
      "JOIN FUNCLOCAL FLA ON FLA.CODIGOEMPRESA = FL.CODIGOEMPRESA AND FLA.CODIGOFUNCCONTR = "
      "FL.CODIGOFUNCCONTR "
      "AND FLA.DATATRANSF = (SELECT MAX(FLX.DATATRANSF) FROM FUNCLOCAL FLX WHERE FLX.CODIGOEMPRESA = "
      "FL.CODIGOEMPRESA AND FLX.CODIGOFUNCCONTR = FL.CODIGOFUNCCONTR AND FLX.TIPOTRANSF <> FL.TIPOTRANSF "
      "AND FLX.DATATRANSF < FL.DATATRANSF) "
      "JOIN ESTAB E ON E.CODIGOEMPRESA = FLA.CODIGOEMPRESA AND E.CODIGOESTAB = FLA.CODIGOESTAB %0:s "
      "ORDER BY FL.CODIGOEMPRESA, FL.CODIGOESTAB, FL.CODIGOFUNCCONTR, FL.DATATRANSF");
  AbrirDados(sql);
  Liberando(FDados, [&] { CopiarLocaisAnteriores(); });
}

void TnMoxFichaRegistroBase::CopiarLocaisAnteriores() {
  CopiarRegistros(*FDados, cdsFuncLocaisAnterior);
  TraduzirCodigos(cdsFuncLocaisAnterior);
}

void TnMoxFichaRegistroBase::CarregarContratosAnteriores() {
  if (!Historicos.Contem(hiContratoAnt)) return;
  const std::string sql = MontarSQL(
      "SELECT FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, FC.DATAINICIAL, FC.DATAFINAL, FC.CODIGOAGENTENOCIVO, "
      "FC.NOMEEMP, FC.ATIVIDADE, FC.REGIMEATIV, FC.MESESDESCONS, FC.TIPOINSCR, FC.INSCRFEDERAL, "
      "FC.MATRICULA, "
      "FC.FORMADESLIG, FL.CODIGOESTAB FROM FUNCCONTRANT FC JOIN FUNCLOCAL FL ON " +
      ficha::RegraLocalR2() + " %0:s ORDER BY FC.CODIGOEMPRESA, FL.CODIGOESTAB, FC.CODIGOFUNCCONTR");
  AbrirDados(sql);
  Liberando(FDados, [&] {
    ficha::Preparar(cdsFuncContrAnt);
    Dicionario(cdsFuncContrAnt);
    cdsFuncContrAnt.FieldByName("CodigoFuncContr")->Visible = false;
    CopiarContratosAnteriores();
  });
}

void TnMoxFichaRegistroBase::CopiarContratosAnteriores() {
  TnClientDataSet& d = cdsFuncContrAnt;
  TnClientDataSet& o = *FDados;
  auto copiar = [&](const char* destino, const char* origem) {
    d.FieldByName(destino)->SetValue(o.FieldByName(origem)->AsVariant());
  };
  for (o.First(); !o.Eof(); o.Next()) {
    d.Append();
    for (const char* c : {"CodigoEmpresa", "CodigoEstab", "CodigoFuncContr", "DataInicial", "DataFinal"})
      copiar(c, c);
    if (o.FieldByName("TipoInscr")->AsInteger() > 0) {
      copiar("TipoInscr", "TipoInscr");
      copiar("InscrFederal", "InscrFederal");
    }
    if (!Trim(o.FieldByName("Matricula")->AsString()).empty()) copiar("Matricula", "Matricula");
    for (const char* c : {"CodigoAgenteNocivo", "NomeEmp", "Atividade", "RegimeAtiv", "FormaDeslig"})
      copiar(c, c);
    copiar("MesDesconsiderar", "MesesDescons");
    d.Post();
  }
  TraduzirCodigos(d);
}

void TnMoxFichaRegistroBase::CarregarComplementar() {
  if (!Historicos.Contem(hiComplementar)) return;
  ficha::Preparar(cdsFuncComplementar);
  const std::string sql = MontarSQL(
      "SELECT FCL.CODIGOEMPRESA, FL.CODIGOESTAB, FCL.CODIGOFUNCCONTR, FCL.CONJUGETRABALHA, "
      "FCL.SALARIOCONJUGE, "
      "FCL.CASAPROPRIA, FCL.VALORALUGUEL, FCL.DATAPRIMCNH, FCL.GRUPOSANGUINEO, FCL.FATORRHSANG, "
      "FCL.FONERESID, "
      "FCL.FONECELULAR, FCL.FONERECADO1, FCL.CONTATORECADO1, FCL.FONERECADO2, FCL.CONTATORECADO2, "
      "FCL.CONTROLEEXTERNO, FCL.NUMEROCONVENIO, FCL.FUMANTE, FCL.CONSOMEALCOOL "
      "FROM FUNCCOMPL FCL JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = FCL.CODIGOEMPRESA "
      "AND FC.CODIGOFUNCCONTR = FCL.CODIGOFUNCCONTR JOIN FUNCLOCAL FL ON " +
      ficha::RegraLocalR2() + " %0:s ORDER BY FCL.CODIGOEMPRESA, FCL.CODIGOFUNCCONTR");
  AbrirDados(sql);
  Liberando(FDados, [&] { CopiarRegistros(*FDados, cdsFuncComplementar); });
}

void TnMoxFichaRegistroBase::CarregarCTPS() {
  if (!Historicos.Contem(hiFuncCTPS)) return;
  ficha::Preparar(cdsFuncCTPS);
  const std::string sql = MontarSQL(
      "SELECT FTD.CODIGOEMPRESA, FTD.CODIGOFUNCCONTR, FTD.NUMEROCTPS, FTD.SERIECTPS, FTD.SIGLAESTADOCTPS, "
      "FTD.EXPEDCTPS, MAX(FTD.DATAINICIAL) AS DATA FROM FUNCCTPS FTD "
      "LEFT JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = FTD.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = "
      "FTD.CODIGOFUNCCONTR %0:s "
      "GROUP BY FTD.CODIGOEMPRESA, FTD.CODIGOFUNCCONTR, FTD.NUMEROCTPS, FTD.SERIECTPS, FTD.SIGLAESTADOCTPS, "
      "FTD.EXPEDCTPS");
  AbrirDados(sql);
  Liberando(FDados, [&] { CopiarCTPS(); });
}

void TnMoxFichaRegistroBase::CopiarCTPS() {
  TnClientDataSet& d = cdsFuncCTPS;
  ficha::TnSemIndice semIndice(d);
  TnClientDataSet& o = *FDados;
  for (o.First(); !o.Eof(); o.Next()) {
    d.Append();
    for (const char* c : {"CodigoEmpresa", "CodigoFuncContr", "NumeroCTPS", "SerieCTPS", "SiglaEstadoCTPS"})
      d.FieldByName(c)->SetValue(o.FieldByName(c)->AsVariant());
    d.FieldByName("DataInicial")->SetValue(o.FieldByName("DATA")->AsVariant());
    ficha::SetarCampoPrincipal(*d.FieldByName("ExpedCTPS"), *o.FieldByName("ExpedCTPS"));
    d.Post();
  }
  TraduzirCodigos(d);
}

void TnMoxFichaRegistroBase::CarregarAnotacoesCTPSDigital() {
  if (!Historicos.Contem(hiCTPSDigital)) return;
  const std::string sql = MontarSQL(
      "SELECT FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, FC.DATAINICIAL, DET.SEQ, DET.OBSERVACAO "
      "FROM FUNCANOTACAOCTPSDIGITAL FC JOIN FUNCANOTACAOCTPSDIGITALDET DET ON DET.CODIGOEMPRESA = "
      "FC.CODIGOEMPRESA AND DET.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND DET.DATAINICIAL = FC.DATAINICIAL "
      "%0:s "
      "ORDER BY FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, FC.DATAINICIAL, DET.SEQ");
  AbrirDados(sql);
  Liberando(FDados, [&] {
    ficha::Preparar(cdsAnotacoesCTPSDigital);
    CopiarAnotacoesCTPSDigital();
  });
}

void TnMoxFichaRegistroBase::CopiarAnotacoesCTPSDigital() {
  TnClientDataSet& d = cdsAnotacoesCTPSDigital;
  TnClientDataSet& o = *FDados;
  for (o.First(); !o.Eof(); o.Next()) {
    d.Append();
    for (const char* c : {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "DATAINICIAL", "SEQ", "OBSERVACAO"})
      d.FieldByName(c)->SetValue(o.FieldByName(c)->AsVariant());
    d.Post();
  }
  TraduzirCodigos(d);
}
