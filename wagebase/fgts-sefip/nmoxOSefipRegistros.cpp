// TmoxOSefip: the header, company and closing records of SEFIP.RE.
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/brand/AtivFederal.h"
#include "platform/core/Config.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ui/Progresso.h"
#include "wagebase/fgts-sefip/nmoxOSefip.h"
#include "platform/screens/BaixasAutomaticas.h"
#include "wagebase/fgts-sefip/nmoxOSefipLinha.h"
#include "wagebase/shared-rules/TributosTerceiro.h"

using namespace pl;

namespace {

bool Em(int codigo, std::initializer_list<int> codigos) {
  for (int c : codigos)
    if (c == codigo) return true;
  return false;
}

std::string Texto(const TnClientDataSet& ds, const char* campo) { return ds.FieldByName(campo)->AsString(); }
double Valor(const TnClientDataSet& ds, const char* campo) { return ds.FieldByName(campo)->AsFloat(); }
TDateTime DataDe(const TnClientDataSet& ds, const char* campo) {
  const TField* f = ds.FieldByName(campo);
  return f->IsNull() ? 0 : DateOf(f->AsDateTime());
}
// Cents of an amount, halves to the even neighbour.
std::int64_t Centavos(double valor) { return static_cast<std::int64_t>(std::nearbyint(valor * 100)); }

}  // namespace

std::string CNPJFornecedorSefip() {
  const std::string cnpj = Trim(nConfig().GetString("CNPJFornecedorSefip", "00000000000000"));
  if (cnpj.size() != 14 || LimparStrToInteger(cnpj) != cnpj)
    throw Exception("CNPJFornecedorSefip da configuração deve ter 14 dígitos: \"" + cnpj + "\".");
  return cnpj;
}

void TmoxOSefip::RegistroTipo00() {
  FLinhaTipo00.clear();
  // 1. The responsible accountant and the contact.
  auto cTipo00 = ExecutarSQL(
      "SELECT C1.TIPOINSCR, C1.INSCRFEDERAL, C1.NOMECONT AS NOMERESP, C2.NOMECONT AS NOMECONTATO,"
      " TL.DESCRTIPOLOGR AS LOGRADCONT, C1.ENDERECOCONT, C1.NUMENDERCONT, C1.COMPLENDERCONT, C1.BAIRROENDERCONT,"
      " C1.CEPENDERCONT, M.NOMEMUNIC, C1.SIGLAESTADO, C1.DDDFONE, C1.NUMEROFONE, C1.EMAIL"
      " FROM CONTADOR C1"
      " JOIN MUNICIPIO M ON M.SIGLAESTADO = C1.SIGLAESTADO AND M.CODIGOMUNIC = C1.CODIGOMUNIC"
      " LEFT JOIN CONTADOR C2 ON C2.CODIGOCONT = :pContato"
      " LEFT JOIN TIPOLOGRADOURO TL ON TL.CODIGOTIPOLOGR = C1.CODIGOTIPOLOGR"
      " WHERE C1.CODIGOCONT = :pResponsavel ORDER BY 1",
      VarArrayOf({APessoaContato, ARespArq}));
  // 2.
  if (Progresso) Progresso->IncProgressoTotal("Aguarde, gerando Sefip...", 0);
  // 3. Record 00 is mandatory, one per file: without the accountant no file
  // is written. The FGTS Digital run writes no file and names nobody.
  if (cTipo00->Eof()) {
    if (FEhFGTSDigital) return;
    auto existe = ExecutarSQL("SELECT CODIGOCONT FROM CONTADOR WHERE CODIGOCONT = :pResponsavel",
                              VarArrayOf({ARespArq}));
    if (!existe->Eof())
      throw Exception("Responsável pelo Arquivo " + std::to_string(ARespArq) +
                      " sem município cadastrado: o registro 00 do SEFIP exige o endereço do responsável. "
                      "Arquivo não gerado.");
    throw Exception("Falta informar o responsável pela entrega do SEFIP!");
  }
  const TnClientDataSet& c = *cTipo00;
  const std::string quem = "Responsável " + std::to_string(ARespArq);
  TnLinhaSefip l("00", quem);
  const int tipoInscr = c.FieldByName("TIPOINSCR")->AsInteger();
  const int tipoResp = tipoInscr == 1 ? 3 : tipoInscr - 1;
  const std::string digitos = LimparStrToInteger(Texto(c, "INSCRFEDERAL"));
  const int largInscr = tipoResp == 1 ? 14 : (tipoResp == 2 ? 12 : 11);
  if (static_cast<int>(digitos.size()) > largInscr)
    throw Exception("Registro 00 do SEFIP, campo inscrição do responsável (posições 56 a 69): \"" + digitos +
                    "\" não cabe em " + std::to_string(largInscr) + " dígitos (" + quem + ").");
  l.Literal(1, 2, "00").Brancos(3, 53).Literal(54, 54, "1");
  l.Numero(55, 55, "tipo de inscrição do responsável", tipoResp);
  l.Codigo(56, 69, "inscrição do responsável", PreencherEsquerda(digitos, largInscr, "0"), ' ');
  l.Texto(70, 99, Texto(c, "NOMERESP"));
  l.Texto(100, 119, Texto(c, "NOMECONTATO"));
  l.Texto(120, 169, Texto(c, "LOGRADCONT") + " " + Texto(c, "ENDERECOCONT") + " " + Texto(c, "NUMENDERCONT") + " " +
                        Texto(c, "COMPLENDERCONT"));
  l.Texto(170, 189, Texto(c, "BAIRROENDERCONT"));
  const std::string cep = LimparStrToInteger(Texto(c, "CEPENDERCONT"));
  l.Codigo(190, 197, "CEP", cep.empty() ? "0" : cep);
  l.Texto(198, 217, Texto(c, "NOMEMUNIC"));
  l.Codigo(218, 219, "UF", Trim(Texto(c, "SIGLAESTADO")), ' ', false);
  l.Codigo(220, 223, "DDD", TrimLeft(Texto(c, "DDDFONE")));
  l.Codigo(224, 231, "telefone", TrimLeft(Texto(c, "NUMEROFONE")));
  l.Codigo(232, 291, "e-mail", Texto(c, "EMAIL"), ' ', false);
  l.Codigo(292, 297, "competência", ACompetChar);
  l.Numero(298, 300, "código de recolhimento", AGerarProdutorRural == 2 ? 115 : ACodigoImposto);
  // 301: FGTS collection indicator.
  const bool semIndFgts = FTipoArquivo == TnSefipTipoArquivo::sta13Salario || ACodigoImposto == 211 || ARecolFGTS == 7;
  if (semIndFgts)
    l.Brancos(301, 301);
  else
    l.Numero(301, 301, "indicador de recolhimento do FGTS", ARecolFGTS);
  if (AModalidadeArquivo == 0)
    l.Brancos(302, 302);
  else
    l.Numero(302, 302, "modalidade do arquivo", AModalidadeArquivo);
  if (!semIndFgts && ARecolFGTS != 1)
    l.Data(303, 310, "data de recolhimento do FGTS", DateOf(DataRecolGFip));
  else
    l.Brancos(303, 310);
  // 311: social-security collection indicator.
  const int indGps =
      DataInicial < EncodeDate(1998, 10, 1) || Em(ACodigoImposto, {145, 317, 337, 345, 640, 660}) ? 3 : ATipoRecolGPS;
  l.Numero(311, 311, "indicador de recolhimento da Previdência", indGps);
  if (indGps == 2)
    l.Data(312, 319, "data de recolhimento da Previdência", DateOf(DataRecolGPS));
  else
    l.Brancos(312, 319);
  l.Brancos(320, 326).Literal(327, 327, "1");
  l.Codigo(328, 341, "CNPJ do fornecedor da folha", CNPJFornecedorSefip());
  l.Brancos(342, 359).Literal(360, 360, "*");
  ALinha = l.Concluir();
  FLinhaTipo00 = ALinha;
  GravarLinha("00", quem);
}

void TmoxOSefip::InicializaTipo10() {
  // 1. The run's rows per company, establishment, process and organogram unit.
  const std::string interna =
      "(SELECT CS.CODIGOEMPRESA, CS.CODIGOESTAB, CS.PROCESSO, CS.PROCESSOANO, CS.VARAJCJ, CS.PERIODOINICIAL,"
      " CS.PERIODOFINAL, CS.MESHOMOLOGACAO, CS.CLASSIFORGAN, SUM(CS.SALFAMILIA) AS SALFAMILIA,"
      " SUM(CS.DEDUCAO) AS DEDUCAO, SUM(CS.BASEINSS) AS BASEINSS, SUM(CS.BASEINSS13) AS BASEINSS13"
      " FROM CLCSEFIP CS WHERE CS.IDCALCULO = " +
      ValorParaSQL(Variant(FIDCalculo)) +
      " GROUP BY CS.CODIGOEMPRESA, CS.CODIGOESTAB, CS.PROCESSO, CS.PROCESSOANO, CS.VARAJCJ, CS.PERIODOINICIAL,"
      " CS.PERIODOFINAL, CS.MESHOMOLOGACAO, CS.CLASSIFORGAN) T";
  const std::string colunas =
      "ES.CODIGOEMPRESA, ES.CODIGOESTAB, ES.TIPOINSCR, ES.INSCRFEDERAL, TL.DESCRTIPOLOGR, ES.ENDERESTAB,"
      " ES.NUMENDERESTAB, ES.COMPLENDERESTAB, ES.BAIRROENDERESTAB, ES.CEPENDERESTAB, ES.NOMEESTAB, M.NOMEMUNIC,"
      " ES.SIGLAESTADO, ES.DDDFONE, ES.NUMEROFONE, ES.DATAALTERENDER, ES.CODIGOATIVFEDERAL, ES.DATAALTERATIVFED,"
      " GPS.PERCPARTESAT, CEF.CENTRALFGTS, CE.GPSCOMPENSARPRIM, CE.DIVERSASATIVCNAE, GPS.CODIGOFPAS, GPS.TERCEIROS,"
      " GPS.CODIGOIMPOSTO, GPS.PERCISENCAOFILANT, T.PROCESSO, T.PROCESSOANO, T.VARAJCJ, T.PERIODOINICIAL,"
      " T.PERIODOFINAL, T.MESHOMOLOGACAO, CEE.TIPOENQUAD";
  // 2. An establishment whose town or company settings are missing is still
  // declared (its fields are then empty) rather than silently left out.
  ASQL = "SELECT " + colunas +
         ", CAST(SUM(T.SALFAMILIA) AS NUMERIC(16,2)) AS SALFAMILIA, CAST(SUM(T.DEDUCAO) AS NUMERIC(16,2)) AS DEDUCAO,"
         " CAST(SUM(T.BASEINSS) AS NUMERIC(16,2)) AS BASEINSS, CAST(SUM(T.BASEINSS13) AS NUMERIC(16,2)) AS BASEINSS13"
         " FROM ESTAB ES JOIN " +
         interna +
         " ON T.CODIGOEMPRESA = ES.CODIGOEMPRESA AND T.CODIGOESTAB = ES.CODIGOESTAB"
         " LEFT JOIN MUNICIPIO M ON M.SIGLAESTADO = ES.SIGLAESTADO AND M.CODIGOMUNIC = ES.CODIGOMUNIC"
         " LEFT JOIN CFGEMPRESAMOX CE ON CE.CODIGOEMPRESA = ES.CODIGOEMPRESA"
         " LEFT JOIN CFGEMPRESAKIV CEE ON CEE.CODIGOEMPRESA = ES.CODIGOEMPRESA"
         " JOIN CFGESTABMOX CEF ON CEF.CODIGOEMPRESA = ES.CODIGOEMPRESA AND CEF.CODIGOESTAB = ES.CODIGOESTAB"
         " JOIN GPS GPS ON GPS.CODIGOEMPRESA = CEF.CODIGOEMPRESA"
         " LEFT JOIN TIPOLOGRADOURO TL ON TL.CODIGOTIPOLOGR = ES.CODIGOTIPOLOGR";
  const std::string fim = DataParaSQL(DateOf(DataFinal));
  if (AOrganograma) {
    // 3. The GPS table of the unit, or of the unit that centralises it.
    const std::string tabela = "CASE WHEN O2.CLASSIFORGAN IS NULL THEN O.CODIGOTABGPS ELSE O2.CODIGOTABGPS END";
    const std::string empresa = "CASE WHEN O2.CLASSIFORGAN IS NULL THEN O.CODIGOEMPRESA ELSE O2.CODIGOEMPRESA END";
    ASQL += " JOIN ORGANOGRAMA O ON O.CODIGOEMPRESA = CEF.CODIGOEMPRESA AND O.CODIGOESTAB = CEF.CODIGOESTAB"
            " LEFT JOIN ORGANOGRAMA O2 ON O2.CODIGOEMPRESA = O.CODIGOEMPRESACENTR AND O2.CODIGOESTAB = O.CODIGOESTABCENTR"
            " AND O2.CLASSIFORGAN = O.CLASSIFORGANCENTR"
            " WHERE O.CLASSIFORGAN = T.CLASSIFORGAN AND GPS.CODIGOTABGPS = " +
            tabela + " AND GPS.CODIGOFPAS = " + ValorParaSQL(Variant(ACodigoFPAS)) +
            " AND GPS.DATAINICIAL = (SELECT MAX(G2.DATAINICIAL) FROM GPS G2 WHERE G2.CODIGOEMPRESA = " + empresa +
            " AND G2.CODIGOTABGPS = " + tabela + " AND G2.DATAINICIAL <= " + fim + ")";
  } else {
    const std::string tabela =
        ACodigoImposto == 155 || ACodigoImposto == 211 ? "CEF.CODIGOTABGPSOUTEMP" : "CEF.CODIGOTABGPS";
    ASQL += " WHERE GPS.CODIGOTABGPS = " + tabela +
            " AND GPS.DATAINICIAL = (SELECT MAX(G2.DATAINICIAL) FROM GPS G2 WHERE G2.CODIGOEMPRESA = CEF.CODIGOEMPRESA"
            " AND G2.CODIGOTABGPS = " +
            tabela + " AND G2.DATAINICIAL <= " + fim + ")";
  }
  // 4, 5.
  ASQL += " GROUP BY " + colunas + " ORDER BY ES.TIPOINSCR, ES.INSCRFEDERAL";
  if (Report) ASQL += ", ES.CODIGOEMPRESA, ES.CODIGOESTAB";
  DestruirSQL(cTipo10);
  cTipo10 = ExecutarSQL(ASQL);
  // 6.
  cTipo10->First();
  AEofTipo10 = AEofTipo30 = !cTipo10->Eof();
}

bool TmoxOSefip::RegistroTipo10Next() {
  if (!AEofTipo10) return false;
  cTipo10->Next();
  const bool temLinha = !cTipo10->Eof();
  AEofTipo10 = AEofTipo13 = AEofTipo14 = AEofTipo20 = AEofTipo30 = temLinha;
  return true;
}

bool TmoxOSefip::VerificarEmpresaEhMEI() {
  if (!cTipo10 || cTipo10->Eof()) return false;
  if (!curCFGEmpresaKiv) curCFGEmpresaKiv = ExecutarSQL(GetCommandTextCFGEmpresaKiv());
  curCFGEmpresaKiv->SetIndexFieldNames("CODIGOEMPRESA");
  return curCFGEmpresaKiv->FindKey({cTipo10->FieldByName("CODIGOEMPRESA")->AsVariant()});
}

bool TmoxOSefip::RegistroTipo10() {
  ATotFunc = 0;
  if (!AEofTipo10) return false;
  const TnClientDataSet& c = *cTipo10;
  // 1. The company of the row.
  if (Progresso) Progresso->IncProgressoTotal("Aguarde, Gerando Sefip Reg 10...", 0);
  FCompTomadorSemGPS = ACodigoImposto != 155;
  ACodigoEmpresa = c.FieldByName("CODIGOEMPRESA")->AsInteger();
  ACodigoEstab = c.FieldByName("CODIGOESTAB")->AsInteger();
  APorteEmp = PegarPorteEmp(ACodigoEmpresa, DataFinal);
  if (AEmpresaAnterior == 0) {
    AEmpresaAnterior = ACodigoEmpresa;
    AEstabAnterior = ACodigoEstab;
  }
  AInsFedOutEmpStr = "00.000.000/0000-00";
  const std::string quem = "Empresa " + std::to_string(ACodigoEmpresa) + ", estabelecimento " + std::to_string(ACodigoEstab);
  // 2. CNAE.
  FCnaeEmpresaPrepond = Trim(Texto(c, "DIVERSASATIVCNAE")) == "1";
  std::string cnae = Texto(c, "CODIGOATIVFEDERAL");
  FDataAlteracaoAtivFederal = DataDe(c, "DATAALTERATIVFED");
  if (FCnaeEmpresaPrepond) {
    std::unique_ptr<TnAtivFederal> ativ = PegarAtivFederal(ACodigoEmpresa, ACodigoEstab, DataFinal, true);
    cnae = ativ->CodigoAtivFederal;
    FDataAlteracaoAtivFederal = ativ->DataAlteracao;
  }

  const int codigo = ACodigoImposto;
  const bool arquivo13 = FTipoArquivo == TnSefipTipoArquivo::sta13Salario;
  const int tipoInscr = c.FieldByName("TIPOINSCR")->AsInteger();
  const int centralFgts = c.FieldByName("CENTRALFGTS")->AsInteger();
  const bool antes1098 = DataInicial < EncodeDate(1998, 10, 1);
  const bool antes0499 = DataInicial < EncodeDate(1999, 4, 1);
  // Rule 2: FPAS.
  const int fpas = AGerarProdutorRural == 2 && !AOrganograma && ACodigoFPAS >= 1
                       ? ACodigoFPAS
                       : c.FieldByName("CODIGOFPAS")->AsInteger();
  // Rule 1: CNAE change.
  std::string altCnae;
  if (arquivo13 || codigo == 660) {
    altCnae = "N";
  } else {
    const bool alterou = FDataAlteracaoAtivFederal >= DataInicial && FDataAlteracaoAtivFederal <= DataFinal &&
                         FDataAlteracaoAtivFederal != 0;
    if (DataInicial < EncodeDate(2008, 6, 1) ||
        (DataInicial <= EncodeDate(2008, 12, 1) && !Em(codigo, {145, 307, 317, 327, 337, 345})) || centralFgts == 2)
      altCnae = alterou ? "S" : "N";
    else
      altCnae = alterou ? "A" : "P";
  }
  // Rule 3: SIMPLES.
  std::string simples;
  if (DataInicial < EncodeDate(1996, 12, 1) || codigo == 640) {
    simples = " ";
  } else {
    int porte = APorteEmp;
    bool temPorte = true;
    if (ABuscarPorteEmp != 1) {
      auto oee = ExecutarSQL("OutraEmpEmp03", VarArrayOf({ACodigoEmpresa, ACodigoOutEmp}));
      temPorte = !oee->Eof();
      if (temPorte) porte = oee->FieldByName("PORTEEMP")->AsInteger();
    }
    if (!temPorte)
      simples = " ";
    else if (Em(porte, {4, 7, 9, 10, 11}))
      simples = "1";
    else if (porte == 8)
      simples = "2";
    else
      simples = std::to_string(porte);
  }
  const bool ehMEI = VerificarEmpresaEhMEI();
  // Rule 4: RAT rate.
  std::string rat;
  if (antes1098 || Em(codigo, {145, 307, 317, 327, 337, 345, 640, 660}) || (antes0499 && fpas == 639))
    rat = "  ";
  else if (Em(fpas, {604, 647, 825, 833, 868}) || simples == "2" || simples == "3" ||
           c.FieldByName("TIPOENQUAD")->AsInteger() == 4)
    rat = "00";
  else
    rat = FormatFloat("00", Valor(c, "PERCPARTESAT") * 10);
  // Rule 5: centralisation.
  int central = 2;
  if (arquivo13 || AModalidadeArquivo != 0 || Em(codigo, {130, 135, 150, 155, 211, 317, 337, 608}) || centralFgts == 1)
    central = 0;
  else if (centralFgts == 3)
    central = 1;
  // Rule 6: other entities.
  std::string terceiros;
  if (AGerarProdutorRural == 2) {
    terceiros = simples == "2" || simples == "3" ? "    " : "0000";
  } else if (antes1098 || Em(codigo, {145, 307, 317, 327, 337, 345, 640, 660}) || simples == "2" || simples == "3" ||
             simples == "6" || (antes0499 && fpas == 639)) {
    terceiros = "    ";
  } else if (fpas == 868 || ehMEI) {
    terceiros = "0000";
  } else {
    terceiros = PreencherEsquerda(TrimLeft(Texto(c, "TERCEIROS")), 4, "0");
  }
  // Rule 7: GPS payment code.
  std::string codGps;
  if (Em(codigo, {115, 150, 211}) || (codigo != 650 && fpas == 868))
    codGps = PreencherEsquerda(TrimLeft(Texto(c, "CODIGOIMPOSTO")), 4, "0");
  else if (codigo == 650)
    codGps = tipoInscr == 3 ? "2801" : "2909";
  else
    codGps = "    ";
  // Rule 8: philanthropy exemption.
  std::string filant = "     ";
  if (!antes0499 && fpas == 639) filant = FormatFloat("00000", RoundValor(Valor(c, "PERCISENCAOFILANT") * 100, 0));
  // Rule 9: family allowance.
  std::int64_t salFamilia = 0;
  if (!(arquivo13 || fpas == 868 || antes1098 ||
        Em(codigo, {145, 150, 155, 211, 307, 327, 337, 345, 640, 650, 660}) || AGerarProdutorRural == 2))
    salFamilia = Centavos(Valor(c, "SALFAMILIA"));
  // Rule 10: maternity pay. The adjustment also runs for the 13th-salary file
  // and the rural producer, whose record 12 declares the 13th-salary part.
  std::int64_t salMaternidade = 0;
  AValorCalcEv29 = AValorCalcEv30 = AValorImpCalc41 = 0;
  if (!(fpas == 868 || antes1098 || Em(codigo, {130, 135, 145, 211, 307, 317, 327, 337, 345, 640, 650, 660}))) {
    const double deducao = Valor(c, "DEDUCAO");
    salMaternidade = deducao > 0 ? SalarioMaternidadeAjustado(deducao) : Centavos(deducao);
    if (arquivo13 || AGerarProdutorRural == 2) salMaternidade = 0;
  }

  // 3. The line.
  TnLinhaSefip l("10", quem);
  const std::string digitos = LimparStrToInteger(Texto(c, "INSCRFEDERAL"));
  const int largInscr = tipoInscr == 2 ? 14 : 12;
  if (static_cast<int>(digitos.size()) > largInscr)
    throw Exception("Registro 10 do SEFIP, campo inscrição (posições 4 a 17): \"" + digitos + "\" não cabe em " +
                    std::to_string(largInscr) + " dígitos (" + quem + ").");
  l.Literal(1, 2, "10").Numero(3, 3, "tipo de inscrição", tipoInscr - 1);
  l.Codigo(4, 17, "inscrição", PreencherEsquerda(digitos, largInscr, "0"), ' ');
  l.Literal(18, 53, std::string(36, '0'));
  l.Texto(54, 93, Texto(c, "NOMEESTAB"));
  l.Texto(94, 143, Texto(c, "DESCRTIPOLOGR") + " " + Texto(c, "ENDERESTAB") + " " + Texto(c, "NUMENDERESTAB") + " " +
                       Texto(c, "COMPLENDERESTAB"));
  l.Texto(144, 163, Texto(c, "BAIRROENDERESTAB"));
  const std::string cep = LimparStrToInteger(Texto(c, "CEPENDERESTAB"));
  l.Codigo(164, 171, "CEP", cep.empty() ? "0" : cep);
  l.Texto(172, 191, Texto(c, "NOMEMUNIC"));
  l.Codigo(192, 193, "UF", Texto(c, "SIGLAESTADO"), ' ', false);
  l.Codigo(194, 197, "DDD", TrimLeft(Texto(c, "DDDFONE")));
  l.Codigo(198, 205, "telefone", TrimLeft(Texto(c, "NUMEROFONE")));
  const TDateTime alterEnder = DataDe(c, "DATAALTERENDER");
  l.Literal(206, 206, !arquivo13 && alterEnder != 0 && alterEnder >= DataInicial && alterEnder <= DataFinal ? "S" : "N");
  const std::string digCnae = LimparStrToInteger(cnae);
  l.Codigo(207, 213, "CNAE", digCnae.empty() ? "0" : digCnae);
  l.Literal(214, 214, altCnae);
  l.Codigo(215, 216, "alíquota RAT", rat, ' ');
  l.Numero(217, 217, "centralização", central);
  l.Codigo(218, 218, "SIMPLES", simples, ' ');
  l.Numero(219, 221, "FPAS", fpas);
  l.Codigo(222, 225, "código de outras entidades", terceiros, ' ');
  l.Codigo(226, 229, "código de pagamento GPS", codGps, ' ');
  l.Codigo(230, 234, "percentual de isenção de filantropia", filant, ' ');
  l.Numero(235, 249, "salário-família", salFamilia);
  l.Numero(250, 264, "salário-maternidade", salMaternidade);
  l.Literal(265, 279, std::string(15, '0')).Literal(280, 280, "0").Literal(281, 294, std::string(14, '0'));
  l.Brancos(295, 310).Literal(311, 355, std::string(45, '0')).Brancos(356, 359).Literal(360, 360, "*");
  ALinha = l.Concluir();
  FLinhaTipo10 = ALinha;
  // 4.
  if (!Report) GravarLinha("10", quem);
  // 5.
  if (FControleBaixasAutomaticas)
    FControleBaixasAutomaticas->AddFiltroBaixa(
        {"", ACodigoEmpresa, ACodigoEstab, ACodigoImposto, AVariacaoImposto, DataInicial, DataFinal});
  return true;
}

std::int64_t TmoxOSefip::SalarioMaternidadeAjustado(double deducao) {
  const TDateTime compet = DateOf(DataInicial);
  const bool arquivo13 = FTipoArquivo == TnSefipTipoArquivo::sta13Salario;
  // 1. The calculation events of the file's calculation types.
  TParams ev;
  ev.Add("pCodigoEmpresa").SetAsInteger(ACodigoEmpresa);
  ev.Add("pCodigoEstab").SetAsInteger(ACodigoEstab);
  ev.Add("pCompet").SetAsDate(compet);
  ev.Add("pClassifOrgan").SetAsString("");
  ev.Add("pCodigoPerCalculo").SetAsInteger(0);
  ev.Add("pCodigoTipoCalcIni").SetAsInteger(arquivo13 ? 20 : 1);
  ev.Add("pCodigoTipoCalcFim").SetAsInteger(arquivo13 ? 23 : 7);
  AValorCalcEv29 = AValorCalcEv30 = 0;
  // 2. The company's periods of the competence; those of type 23 of its year.
  auto periodos = ExecutarSQL(
      "SELECT PC.CODIGOPERCALCULO FROM PERIODOCALCULO PC WHERE PC.CODIGOEMPRESA = :pCodigoEmpresa"
      " AND ((PC.COMPET = :pCompet AND PC.CODIGOTIPOCALC <> 23) OR (PC.CODIGOTIPOCALC = 23 AND PC.COMPET BETWEEN " +
          DataParaSQL(StartOfTheYear(compet)) + " AND " + DataParaSQL(DateOf(EndOfTheYear(compet))) +
          "))"
          " AND PC.CODIGOTIPOCALC BETWEEN :pCodigoTipoCalcIni AND :pCodigoTipoCalcFim ORDER BY PC.CODIGOPERCALCULO",
      ev);
  auto primeiro = [](const TnClientDataSet& ds, const char* campo) {
    return ds.Eof() || ds.FieldByName(campo)->IsNull() ? 0.0 : ds.FieldByName(campo)->AsFloat();
  };
  // 3. Their 13th-salary part of the maternity pay.
  std::unique_ptr<TnClientDataSet> unidades;
  std::int64_t valor;
  if (AOrganograma) {
    unidades = ExecutarSQL("Organograma12", VarArrayOf({ACodigoEmpresa, ACodigoEstab, ACodigoFPAS,
                                                        Variant::FromDate(IncDay(DateOf(DataFinal)))}));
    for (unidades->First(); !unidades->Eof(); unidades->Next()) {
      ev.ParamByName("pClassifOrgan").SetAsString(unidades->FieldByName("CLASSIFORGAN")->AsString());
      for (periodos->First(); !periodos->Eof(); periodos->Next()) {
        ev.ParamByName("pCodigoPerCalculo").SetAsInteger(periodos->FieldByName("CODIGOPERCALCULO")->AsInteger());
        AValorCalcEv30 += primeiro(*ExecutarSQL("CalculoEvento30", ev), "VALOREVENTO");
      }
    }
    valor = Centavos(deducao - AValorCalcEv30);
  } else {
    for (periodos->First(); !periodos->Eof(); periodos->Next()) {
      ev.ParamByName("pCodigoPerCalculo").SetAsInteger(periodos->FieldByName("CODIGOPERCALCULO")->AsInteger());
      AValorCalcEv29 += primeiro(*ExecutarSQL("CalculoEvento29", ev), "VALOREVENTO");
    }
    valor = Centavos(deducao - AValorCalcEv29);
  }
  // 4. The deduction of the 13th-salary payroll of the competence.
  if (deducao - (AValorCalcEv29 + AValorCalcEv30) > 0) {
    TParams imp;
    imp.Add("pCodigoEmpresa").SetAsInteger(ACodigoEmpresa);
    imp.Add("pCodigoEstab").SetAsInteger(ACodigoEstab);
    imp.Add("pCompet").SetAsDate(compet);
    imp.Add("pCodigoTipoCalc").SetAsInteger(MonthOf(compet) == 12 ? 21 : 23);
    imp.Add("pClassifOrgan").SetAsString("");
    if (AOrganograma) {
      AValorImpCalc41 = 0;
      for (unidades->First(); !unidades->Eof(); unidades->Next()) {
        imp.ParamByName("pClassifOrgan").SetAsString(unidades->FieldByName("CLASSIFORGAN")->AsString());
        AValorImpCalc41 += primeiro(*ExecutarSQL("ImpostoCalculo41", imp), "DEDUCAO");
      }
      valor -= Centavos(AValorImpCalc41);
    } else {
      valor -= Centavos(primeiro(*ExecutarSQL("ImpostoCalculo30", imp), "DEDUCAO"));
    }
  }
  return valor;
}

void TmoxOSefip::RegistroTipo90() {
  // "90", 51 nines, 306 blanks and the end mark; the last line has no line end.
  ALinha = "90" + std::string(51, '9') + std::string(306, ' ') + "*";
  GravarLinha("90", "", true);
}
