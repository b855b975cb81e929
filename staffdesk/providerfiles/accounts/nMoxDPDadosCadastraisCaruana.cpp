#include "staffdesk/providerfiles/accounts/nMoxDPDadosCadastraisCaruana.h"

#include <cmath>

#include "platform/brand/DiasAfastamento.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/core/Variant.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/files/FileUtils.h"
#include "platform/screens/Excecoes.h"
#include "platform/ui/Dialogos.h"
#include "platform/ui/Progresso.h"
#include "platform/ui/TipoMensagem.h"
#include "staffdesk/providerfiles/accounts/ComumContas.h"
#include "staffdesk/providerfiles/benefits/nmoxOExportBeneficio.h"

namespace {

pl::TDateTime DataParam(const std::string& t) {
  return pl::Trim(t).empty() ? 0 : pl::DateOf(pl::StrToDate(pl::Trim(t)));
}
std::string Texto(const pl::MapField& f) { return f->IsNull() ? std::string() : f->AsString(); }
pl::TDateTime Data(const pl::MapField& f) { return f->IsNull() ? 0 : f->AsDateTime(); }
std::string DataTexto(const pl::MapField& f) {
  return f->IsNull() ? std::string() : pl::FormatDateTime("ddmmyyyy", f->AsDateTime());
}
long long Inteiro(const pl::MapField& f) {
  return f->IsNull() ? 0 : pl::StrToInt64Def(pl::Trim(f->AsString()), 0);
}

const char* const kAdm = "IGUAL ( PTIPOOPERACAO, 1)";
const char* const kNaoAdm = "NOT(IGUAL ( PTIPOOPERACAO, 1))";
const char* const kAlt = "IGUAL ( PTIPOOPERACAO, 0)";
const char* const kNaoAlt = "NOT(IGUAL ( PTIPOOPERACAO, 0))";

const pl::ParamItemDef kForm[] = {
    {.Alias = "pCodigoEmpresa",
     .Caption = "Código Empresa",
     .Dicionario = "CodigoEmpresa",
     .Hint = "Informe o código empresa",
     .Requerid = true},
    {.Alias = "pCodigoEstabAgencia",
     .Caption = "Filial Agência Bancária",
     .Dicionario = "CodigoEstab",
     .Hint = "Informe o código da filial bancária",
     .Requerid = true},
    {.Alias = "pCodigoBanco",
     .Caption = "Banco",
     .Dicionario = "CodigoBanco",
     .Hint = "Informe o código do banco",
     .Requerid = true},
    {.Alias = "pNumeroAgencia",
     .Caption = "Agência",
     .Dicionario = "NumeroAgencia",
     .Hint = "Informe o código da agência bancária"},
    {.Alias = "pNumeroConta1",
     .Caption = "Número da Conta",
     .Consult = "nMoxDCEstabAgencia",
     .ConsultFields = "NumeroConta",
     .Hint = "Informe o número da conta",
     .Requerid = true,
     .Tipo = pl::TnTipoValor::Inteiro},
    {.Alias = "pTipoOperacao",
     .Caption = "Tipo Operação",
     .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Alteração=0;Inclusão=1",
     .Requerid = true},
    {.Alias = "pDataIniAdm",
     .Caption = "Data Inicial Admissão",
     .Dicionario = "DICDATA",
     .Hint = "Informe a data inicial",
     .Requerid = true,
     .ExprRequired = kAdm,
     .ExprEnabled = kAdm,
     .ExprClear = kNaoAdm},
    {.Alias = "pDataFinAdm",
     .Caption = "Data Final Admissão",
     .Dicionario = "DICDATA",
     .Hint = "Informe a data final de Admissão",
     .Requerid = true,
     .ExprRequired = kAdm,
     .ExprEnabled = kAdm,
     .ExprClear = kNaoAdm},
    {.Alias = "pSituacao",
     .Caption = "Situação do Funcionário",
     .CtrlType = pl::ntcCheckListBox,
     .CtrlNameValues = "Afastado=2;Demitido=1",
     .Hint = "Selecione os tipos de situações",
     .ExprRequired = kAlt,
     .ExprEnabled = kAlt},
    {.Alias = "pDataIni",
     .Caption = "Data Inicial",
     .Dicionario = "DICDATA",
     .Hint = "Informe a data inicial",
     .ExprRequired = kAlt,
     .ExprEnabled = kAlt,
     .ExprClear = kNaoAlt},
    {.Alias = "pDataFin",
     .Caption = "Data Final",
     .Dicionario = "DICDATA",
     .Hint = "Informe a data final",
     .ExprRequired = kAlt,
     .ExprEnabled = kAlt,
     .ExprClear = kNaoAlt},
    {.Alias = "pCodigoEstab",
     .Caption = "Filial",
     .Dicionario = "CodigoEstab",
     .ConsultMultSelect = true,
     .Hint = "Informe o Código da Filial",
     .CaptionSeparador = "Filtros"},
    {.Alias = "pClassifOrgan",
     .Caption = "Organograma",
     .Dicionario = "ClassifOrgan",
     .ConsultMultSelect = true,
     .Hint = "Informe a Classificação Organograma"},
    {.Alias = "pCodigoFunc",
     .Caption = "Contrato do Funcionário",
     .Dicionario = "CodigoFuncContr",
     .ConsultMultSelect = true,
     .Hint = "Informe o Contrato do Funcionário"},
    {.Alias = "pDiretorio",
     .Caption = "Pasta Destino",
     .Dicionario = "DICDIRETORIO",
     .Hint = "Informe o destino do arquivo",
     .Requerid = true},
};

}  // namespace

void TnMoxDPDadosCadastraisCaruana::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                     const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "110 Arquivos\\500 Dados Bancários";
  a.SetCaption("Dados Cadastrais (Caruana)");
  a.MenuIndex = 10;
}

std::span<const pl::ParamItemDef> TnMoxDPDadosCadastraisCaruana::FormParams() const { return kForm; }

bool TnMoxDPDadosCadastraisCaruana::Marcada(const std::string& valor) const {
  for (const std::string& v : pl::StrToStrArray(pl::StringReplace(FpSituacao, ",", ";"), ";"))
    if (pl::Trim(v) == valor) return true;
  return false;
}

void TnMoxDPDadosCadastraisCaruana::ValidarDado() {
  pl::TnDMDovodOroza::ValidarDado();
  const int tipo = pl::StrToIntDef(pl::Trim(Param("pTipoOperacao")), 0);
  if (tipo == 0) {
    // Without a situation there is no selection to build: a run from the host
    // command or the web client does not pass the panel's own guard.
    FpSituacao = pl::Trim(Param("pSituacao"));
    if (!Marcada("1") && !Marcada("2"))
      throw pl::EnParam(Item("pSituacao"), "Informe ao menos uma situação para Alteração.");
  }
  if (pl::ModoTeste()) return;
  if (tipo != 0 && DataParam(Param("pDataIniAdm")) > DataParam(Param("pDataFinAdm")))
    throw pl::EnParam(Item("pDataFinAdm"), "Data Inicial não pode ser maior que a Data Final.");
  if (tipo == 0 && DataParam(Param("pDataIni")) > DataParam(Param("pDataFin")))
    throw pl::EnParam(Item("pDataFin"), "Data Inicial não pode ser maior que a Data Final.");
}

void TnMoxDPDadosCadastraisCaruana::DepoisConfigurar(pl::TnFrmVisual& form) {
  form.Caption = "Dados Cadastrais (Caruana)";
  SetMsgTreeExibir(true);
  pl::TnDMDovodOroza::DepoisConfigurar(form);
  if (pl::ModoTeste()) return;
  EdFindFieldControl("pNumeroConta1").OnFiltroLookup = [this](pl::TnFraControle&, std::string& filtro) {
    contas::FiltrarNumeroConta(filtro, Param("pCodigoEstabAgencia"), Param("pCodigoBanco"), Param("pNumeroAgencia"));
  };
  EdFindFieldControl("pCodigoBanco").OnFiltroLookup = [this](pl::TnFraControle&, std::string& filtro) {
    auto ds = pl::ExecutarSQL(
        "SELECT CODIGOBANCO FROM ESTABAGENCIA WHERE CODIGOEMPRESA = :PCODIGOEMPRESA AND CODIGOESTAB = :PCODIGOESTAB "
        "GROUP BY CODIGOBANCO ORDER BY CODIGOBANCO",
        pl::VarArrayOf({pl::Variant(static_cast<long long>(pl::StrToIntDef(pl::Trim(Param("pCodigoEmpresa")), 0))),
                        pl::Variant(static_cast<long long>(
                            pl::StrToIntDef(pl::Trim(Param("pCodigoEstabAgencia")), 0)))}));
    std::string bancos;
    for (ds->First(); !ds->Eof(); ds->Next())
      bancos += (bancos.empty() ? "" : ";") + ds->FieldByName("CODIGOBANCO")->AsString();
    const std::string cond = pl::FilterInterval("t_t.CodigoBanco", bancos, pl::tiNumeric, 0, false);
    if (cond.empty()) return;
    filtro = pl::Trim(filtro).empty() ? cond : filtro + " and " + cond;
  };
}

std::string TnMoxDPDadosCadastraisCaruana::FormatarSalario(double valor) {
  return pl::StringReplace(pl::FormatFloat("000000000000000.00", valor), ",", "");
}

void TnMoxDPDadosCadastraisCaruana::CarregarParametros() {
  FpCodigoEmpresa = pl::Trim(Param("pCodigoEmpresa"));
  FpCodigoEstabAgencia = pl::Trim(Param("pCodigoEstabAgencia"));
  FpCodigoBanco = pl::Trim(Param("pCodigoBanco"));
  FpNumeroAgencia = pl::Trim(Param("pNumeroAgencia"));
  FpNumeroConta = pl::Trim(Param("pNumeroConta1"));
  FTipoOperacao = pl::StrToIntDef(pl::Trim(Param("pTipoOperacao")), 0) == 1 ? tntoInclusao : tntoAlteracao;
  if (FTipoOperacao == tntoInclusao) {
    FpDataIniAdm = DataParam(Param("pDataIniAdm"));
    FpDataFinAdm = DataParam(Param("pDataFinAdm"));
  } else {
    FpSituacao = pl::Trim(Param("pSituacao"));
    FpDataIni = DataParam(Param("pDataIni"));
    FpDataFin = DataParam(Param("pDataFin"));
  }
  FpCodigoEstab = pl::Trim(Param("pCodigoEstab"));
  FpClassifOrgan = pl::Trim(Param("pClassifOrgan"));
  FpCodigoFuncContr = pl::Trim(Param("pCodigoFunc"));
  SetPastaDestino(PastaComBarra(Param("pDiretorio")));
}

void TnMoxDPDadosCadastraisCaruana::CarregarDados() {
  const std::string filtro =
      pl::FilterInterval("FC.CODIGOEMPRESA", FpCodigoEmpresa) + pl::FilterInterval("EA.CODIGOESTAB", FpCodigoEstabAgencia) +
      pl::FilterInterval("EA.CODIGOBANCO", FpCodigoBanco) + pl::FilterInterval("EA.NUMEROAGENCIA", FpNumeroAgencia) +
      // The account is a text column: one account, written as a text literal.
      (FpNumeroConta.empty() ? std::string() : " AND EA.NUMEROCONTA = " + pl::ValorParaSQL(pl::Variant(FpNumeroConta))) +
      pl::FilterInterval("FL.CODIGOESTAB", FpCodigoEstab) + pl::FilterInterval("FC.CODIGOFUNCCONTR", FpCodigoFuncContr) +
      pl::FilterInterval("FL.CLASSIFORGAN", FpClassifOrgan, pl::tiString);
  const std::string colunas =
      "SELECT FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, FL.CODIGOESTAB, E.INSCRFEDERAL, FP.NOMEFUNC, FP.CPFFUNC, "
      "FP.DATANASC, FP.NUMERORG, OE.SIGLAORGAOEMISSOR, FP.SIGLAESTADORG, FP.EMISSRG, DP.NOMEDEPEND AS PAI, "
      "DM.NOMEDEPEND AS MAE, FP.ESTADOCIVIL, FP.NACIONALIDADE, MN.NOMEMUNIC AS NOMEMUNICNASC, FP.SEXO, "
      "TL.DESCRTIPOLOGR AS DSTIPOLOGRADORO, FP.ENDERECO AS ENDERFUNC, FP.NUMEROENDER, FP.COMPLENDER, "
      "FP.BAIRRO AS BAIRROFUNC, M.NOMEMUNIC, FP.SIGLAESTADO, FP.CEP AS CEPFUNC, FP.DDDFONE, FP.NUMEROFONE, "
      "FP.DDDCELULAR, FP.NUMEROCELULAR, FP.ENDERELETR, C.DESCRCARGO, FS.VALORSAL, FC.DATAADM, FC.DATADEM, ";
  const std::string grupo =
      " GROUP BY FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, FL.CODIGOESTAB, E.INSCRFEDERAL, FP.NOMEFUNC, FP.CPFFUNC, "
      "FP.DATANASC, FP.NUMERORG, OE.SIGLAORGAOEMISSOR, FP.SIGLAESTADORG, FP.EMISSRG, DP.NOMEDEPEND, DM.NOMEDEPEND, "
      "FP.ESTADOCIVIL, FP.NACIONALIDADE, MN.NOMEMUNIC, FP.SEXO, TL.DESCRTIPOLOGR, FP.ENDERECO, FP.NUMEROENDER, "
      "FP.COMPLENDER, FP.BAIRRO, M.NOMEMUNIC, FP.SIGLAESTADO, FP.CEP, FP.DDDFONE, FP.NUMEROFONE, FP.DDDCELULAR, "
      "FP.NUMEROCELULAR, FP.ENDERELETR, C.DESCRCARGO, FS.VALORSAL, FC.DATAADM, FC.DATADEM";
  const std::string de =
      " FROM FUNCCONTRATO FC "
      "JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND "
      "FL.DATATRANSF = (SELECT MAX(FL2.DATATRANSF) FROM FUNCLOCAL FL2 WHERE FL2.CODIGOEMPRESA = FC.CODIGOEMPRESA "
      "AND FL2.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR) "
      "JOIN ESTAB E ON E.CODIGOEMPRESA = FC.CODIGOEMPRESA AND E.CODIGOESTAB = FL.CODIGOESTAB "
      "JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA "
      "LEFT JOIN MUNICIPIO M ON M.SIGLAESTADO = FP.SIGLAESTADO AND M.CODIGOMUNIC = FP.CODIGOMUNIC "
      "LEFT JOIN MUNICIPIO MN ON MN.SIGLAESTADO = FP.SIGLAESTADONASC AND MN.CODIGOMUNIC = FP.CODIGOMUNICNASC "
      "LEFT JOIN ORGAOEMISSOR OE ON OE.CODIGOORGAOEMISSOR = FP.CODIGOORGAOEMISSORRG "
      "LEFT JOIN DEPENDENTE DP ON DP.CODIGOEMPRESA = FC.CODIGOEMPRESA AND DP.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR "
      "AND DP.PARENTESCO = 3 AND DP.SEXO = '1' "
      "LEFT JOIN DEPENDENTE DM ON DM.CODIGOEMPRESA = FC.CODIGOEMPRESA AND DM.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR "
      "AND DM.PARENTESCO = 3 AND DM.SEXO = '2' "
      "LEFT JOIN TIPOLOGRADOURO TL ON TL.CODIGOTIPOLOGR = FP.CODIGOTIPOLOGR "
      "JOIN FUNCCARGO FCC ON FCC.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FCC.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND "
      "FCC.DATAINICIAL = (SELECT MAX(F2.DATAINICIAL) FROM FUNCCARGO F2 WHERE F2.CODIGOEMPRESA = FC.CODIGOEMPRESA "
      "AND F2.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR) "
      "JOIN CARGO C ON C.CODIGOCARGO = FCC.CODIGOCARGO "
      "JOIN FUNCSALARIO FS ON FS.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FS.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND "
      "FS.DATAINICIAL = (SELECT MAX(S2.DATAINICIAL) FROM FUNCSALARIO S2 WHERE S2.CODIGOEMPRESA = FC.CODIGOEMPRESA "
      "AND S2.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR) AND FS.SEQ = (SELECT MAX(S3.SEQ) FROM FUNCSALARIO S3 WHERE "
      "S3.CODIGOEMPRESA = FS.CODIGOEMPRESA AND S3.CODIGOFUNCCONTR = FS.CODIGOFUNCCONTR AND S3.DATAINICIAL = "
      "FS.DATAINICIAL) "
      "JOIN ESTABAGENCIA EA ON EA.CODIGOEMPRESA = FC.CODIGOEMPRESA ";
  const std::string afastados =
      colunas + "A.DATAAFAST, A.DATATERMINO, A.DIASLICMEDICA" + de +
      "JOIN AFASTAMENTO A ON A.CODIGOEMPRESA = FC.CODIGOEMPRESA AND A.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR "
      "JOIN SITUACAO S ON S.CODIGOSIT = A.CODIGOSIT "
      "WHERE S.TIPOSIT IN ('03', '04') AND (A.DATAAFAST BETWEEN :PDATAINICIAL AND :PDATAFINAL OR A.DATATERMINO "
      "BETWEEN :PDATAINICIAL AND :PDATAFINAL)" +
      filtro + grupo + ", A.DATAAFAST, A.DATATERMINO, A.DIASLICMEDICA";
  auto semAfastamento = [&](const char* coluna) {
    return colunas +
           "CAST(NULL AS DATE) AS DATAAFAST, CAST(NULL AS DATE) AS DATATERMINO, CAST(0 AS INTEGER) AS DIASLICMEDICA" +
           de + "WHERE " + coluna + " BETWEEN :PDATAINICIAL AND :PDATAFINAL" + filtro + grupo;
  };
  std::string sql;
  pl::TDateTime ini = FpDataIni, fim = FpDataFin;
  if (FTipoOperacao == tntoInclusao) {
    sql = semAfastamento("FC.DATAADM");
    ini = FpDataIniAdm;
    fim = FpDataFinAdm;
  } else if (Marcada("2") && Marcada("1")) {
    sql = afastados + " UNION " + semAfastamento("FC.DATADEM");
  } else if (Marcada("2")) {
    sql = afastados;
  } else {
    sql = semAfastamento("FC.DATADEM");
  }
  FCurDados = pl::ExecutarSQL(sql, pl::VarArrayOf({pl::Variant::FromDate(ini), pl::Variant::FromDate(fim)}));
  FCurDados->SetIndexFieldNames("CodigoEmpresa;NomeFunc");
  FCurDados->First();
  FMapDados = &FCurDados->Map<TnMapDadosCaruana>();
}

void TnMoxDPDadosCadastraisCaruana::PrepararNomeArquivo() {
  FpNomeArquivo = "Caruana_" + pl::FormatDateTime("ddmmyyyyhhnn", pl::DataHoraAtual()) + ".txt";
  SetPastaDestino(PastaComBarra(PastaDestino()));
  if (pl::ModoTeste() || !pl::ArquivoExiste(PastaDestino() + FpNomeArquivo)) return;
  const int r = pl::nMessageDlg(pl::infoMSubistituirArquivoDestino(FpNomeArquivo), pl::mtConfirmation,
                                {"Sim", "Sim para todos", "Não"}, 0, 2);
  if (r == 2) throw pl::Exception(pl::erroMGravarcaoArquivoDestinoCancelada(FpNomeArquivo));
}

void TnMoxDPDadosCadastraisCaruana::DefinirSituacao() {
  const TnMapDadosCaruana& m = *FMapDados;
  if (FTipoOperacao == tntoInclusao) {
    FSituacao = tnsAtivo;
    return;
  }
  const pl::TDateTime dem = Data(m.DataDem);
  if (dem != 0 && FpDataIni <= dem && dem <= FpDataFin) {
    FSituacao = tnsDemitido;
    return;
  }
  // An open leave counts up to the end of the period.
  const int n = pl::PegarDiasAfastamento(Data(m.DataAfast), Data(m.DataTermino), FpDataFin) -
                static_cast<int>(Inteiro(m.DiasLicMedica));
  FSituacao = Data(m.DataAfast) != 0 && n > 15 ? tnsAfastado : tnsAtivo;
}

void TnMoxDPDadosCadastraisCaruana::CriarRecords() {
  pl::TRecord* r = GeneratorFile()->GetRecords().CreateRecord("");
  auto T = [r](const char* n, int w, bool recusar = false) {
    r->CreateFieldToString(n, w, ' ')->SetRecusarExcesso(recusar);
  };
  auto Z = [r](const char* n, int w, bool recusar = false) {
    r->CreateFieldToString(n, w, '\0')->SetRecusarExcesso(recusar);
  };
  T("INSCRFEDERAL", 14, true);
  T("CPF", 15, true);
  T("TIPOOPERACAO", 1);
  T("NOMEFUNC", 30);
  Z("NASCIMENTO", 8);
  T("RG", 15, true);
  T("ORGAOEMISSOR", 10);
  T("UFEMISSOR", 3);
  Z("DATAEMISSAO", 8);
  T("PAI", 30);
  T("MAE", 30);
  T("ESTADOCIVIL", 2);
  T("NACIONALIDADE", 2);
  T("NATURALIDADE", 20);
  Z("SEXO", 1);
  T("ENDERECO", 30);
  T("NUMERO", 5, true);
  T("COMPLEMENTO", 60);
  T("BAIRRO", 20);
  T("CIDADE", 20);
  T("UF", 3);
  T("CEP", 8, true);
  T("TELEFONE", 15, true);
  T("CELULAR", 15, true);
  T("EMAIL", 80);
  T("CARGO", 16);
  Z("SALARIO", 17, true);
  Z("DATAADM", 8);
  T("MATRICULA", 6, true);
  Z("SITUACAO", 1);
  Z("DATADEM", 8);
  Z("DATAAFASTAMENTO", 8);
  Z("DATARETORNOAFASTAMENTO", 8);
  r->SetOnNeedData([this](pl::TFilerFile*, pl::TRecord* rec, bool&) {
    DefinirSituacao();
    const TnMapDadosCaruana& m = *FMapDados;
    auto S = [rec](const char* n, const std::string& v) { rec->FieldByName(n)->SetAsString(v); };
    S("INSCRFEDERAL", pl::LimparStrToInteger(Texto(m.InscrFederal)));
    S("CPF", pl::LimparStrToInteger(Texto(m.CPFFunc)));
    S("TIPOOPERACAO", FTipoOperacao == tntoAlteracao ? "A" : "I");
    S("NOMEFUNC", Texto(m.NomeFunc));
    S("NASCIMENTO", DataTexto(m.DataNasc));
    S("RG", pl::LimparStrToInteger(Texto(m.NumeroRG)));
    S("ORGAOEMISSOR", Texto(m.SiglaOrgaoEmissor));
    S("UFEMISSOR", Texto(m.SiglaEstadoRG));
    S("DATAEMISSAO", DataTexto(m.EmissRG));
    S("PAI", Texto(m.Pai));
    S("MAE", Texto(m.Mae));
    S("ESTADOCIVIL", Texto(m.EstadoCivil));
    S("NACIONALIDADE", Inteiro(m.Nacionalidade) == 10 ? "01" : "02");
    S("NATURALIDADE", pl::LimparAcentuacao(Texto(m.NomeMunicNasc)));
    const std::string sexo = pl::Trim(Texto(m.Sexo));
    S("SEXO", sexo == "1" ? "M" : sexo == "2" ? "F" : "?");
    S("ENDERECO", Texto(m.DsTipoLogradoro) + " " + Texto(m.EnderFunc));
    S("NUMERO", m.NumeroEnder->IsNull() ? std::string() : std::to_string(Inteiro(m.NumeroEnder)));
    S("COMPLEMENTO", Texto(m.Complender));
    S("BAIRRO", Texto(m.BairroFunc));
    S("CIDADE", pl::LimparAcentuacao(Texto(m.NomeMunic)));
    S("UF", Texto(m.SiglaEstado));
    S("CEP", pl::LimparStrToInteger(Texto(m.CepFunc)));
    S("TELEFONE", pl::LimparStrToInteger(Texto(m.DDDFone) + Texto(m.NumeroFone)));
    S("CELULAR", pl::LimparStrToInteger(Texto(m.DDDCelular) + Texto(m.NumeroCelular)));
    S("EMAIL", Texto(m.EnderEletr));
    S("CARGO", Texto(m.DescrCargo));
    S("SALARIO", FormatarSalario(m.ValorSal->IsNull() ? 0.0 : m.ValorSal->AsFloat()));
    S("DATAADM", DataTexto(m.DataAdm));
    S("MATRICULA", std::to_string(Inteiro(m.CodigoFuncContr)));
    S("SITUACAO", FSituacao == tnsAtivo ? "A" : FSituacao == tnsDemitido ? "D" : "F");
    S("DATADEM", FSituacao == tnsDemitido ? DataTexto(m.DataDem) : std::string());
    S("DATAAFASTAMENTO", FSituacao == tnsAfastado ? DataTexto(m.DataAfast) : std::string());
    S("DATARETORNOAFASTAMENTO", FSituacao == tnsAfastado ? DataTexto(m.DataTermino) : std::string());
    contas::ConferirLarguras(*rec, "Funcionário " + std::to_string(Inteiro(m.CodigoFuncContr)) + " - " +
                                       Texto(m.NomeFunc));
  });
  r->SetOnNextRecord([this](pl::TFilerFile*, pl::TRecord*, bool& mais) {
    FCurDados->Next();
    mais = !FCurDados->Eof();
  });
}

void TnMoxDPDadosCadastraisCaruana::PrepararGerador() {
  PrepararNomeArquivo();
  CriarGeradorArquivo();
  ConfigurarGeradorArquivo();
  pl::TnFraProgresso* progresso = &GetProgresso();
  GeneratorFile()->SetProgresso([progresso] { progresso->IncProgressoTotal(); }, true);
  GeneratorFile()->SetSeparator("");
  CriarRecords();
}

void TnMoxDPDadosCadastraisCaruana::Executar() {
  pl::TnDMDovodOroza::Executar();
  GetProgresso().SetEhCircularParcial(true);
  GetProgresso().SetTextoParcial("Processando Arquivo, Aguarde...");
  CarregarParametros();
  struct TFim {
    TnMoxDPDadosCadastraisCaruana* t;
    ~TFim() {
      if (t->GeneratorFile()) {
        try {
          t->GeneratorFile()->Close();
        } catch (...) {
        }
      }
      t->GetProgresso().Esconder();
      t->SetGeneratorFile(nullptr);
      t->FMapDados = nullptr;
      t->FCurDados.reset();
    }
  } fim{this};
  CarregarDados();
  // No employee: no file of no one reaches the provider.
  if (FCurDados->IsEmpty()) {
    MsgTree(pl::ntMsgAviso, "Não existe informação para gerar o arquivo!");
    return;
  }
  PrepararGerador();
  GeneratorFile()->Open();
  GetProgresso().ConfigurarProgressoTotal(*FCurDados);
  try {
    GeneratorFile()->Generate();
    GeneratorFile()->Close();
    MsgTree(pl::ntMsgConfirmacao, "Processo concluído com sucesso! " + PastaDestino() + GetFileNameArquivo());
  } catch (const std::exception& e) {
    try {
      GeneratorFile()->Close();
    } catch (...) {
    }
    MsgTree(pl::ntMsgErro, std::string("Processo concluído com falha: ") + e.what());
  }
}

PL_REGISTER_CLASS(TnMoxDPDadosCadastraisCaruana);
