/*
 * Exports the registration data of employees admitted in a period to a fixed-width text file for a
 * bank, with a header, one line per employee and a trailer. Executar reads the parameters, checks
 * the dates, describes the three record layouts and only then runs the queries. The layouts hold
 * callbacks that the file generator calls while writing, and these read the query maps and the
 * employee cursor kept in the object. The data must therefore be loaded before the generator runs,
 * and stay alive until it ends.
 */
#include "staffdesk/providerfiles/accounts/nMoxDPDadosCadastraisBanpara.h"

#include <cmath>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/core/Variant.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/files/FileUtils.h"
#include "platform/screens/Excecoes.h"
#include "platform/ui/Progresso.h"
#include "platform/ui/TipoMensagem.h"
#include "staffdesk/providerfiles/accounts/ComumContas.h"

using pl::taLeftJustify;
using pl::taRightJustify;

namespace {

// A blank parameter gives the zero date; otherwise any time of day is cut off, so the period is
// compared by whole days.
pl::TDateTime DataParam(const std::string& t) {
  return pl::Trim(t).empty() ? 0 : pl::DateOf(pl::StrToDate(pl::Trim(t)));
}
std::string Texto(const pl::MapField& f) { return f->IsNull() ? std::string() : f->AsString(); }
// Null and text that is no number both give 0, which the code tables below turn into their
// default.
int Inteiro(const pl::MapField& f) {
  if (f->IsNull()) return 0;
  const std::string t = pl::Trim(f->AsString());
  return static_cast<int>(pl::StrToIntDef(t, 0));
}

// The aliases are the names by which the rest of the class reads the parameters, so renaming one
// means changing its Param or Item calls too. The items with multiple selection are passed on as
// text to the interval filters and not converted to a number.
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
     .Caption = "Agência do Empregado",
     .Dicionario = "NumeroAgencia",
     .Hint = "Informe o código da agência bancária do Empregado"},
    {.Alias = "pNumeroConta1",
     .Caption = "Número da Conta",
     .Consult = "nMoxDCEstabAgencia",
     .ConsultFields = "NumeroConta",
     .Hint = "Informe o número da conta",
     .Requerid = true,
     .Tipo = pl::TnTipoValor::Inteiro},
    {.Alias = "pDataIniAdm",
     .Caption = "Data Inicial Admissão",
     .Dicionario = "DICDATA",
     .Hint = "Informe a data inicial",
     .Requerid = true},
    {.Alias = "pDataFinAdm",
     .Caption = "Data Final Admissão",
     .Dicionario = "DICDATA",
     .Hint = "Informe a data final de Admissão",
     .Requerid = true},
    {.Alias = "pCodigoEstab",
     .Caption = "Filial",
     .Dicionario = "CodigoEstab",
     .ConsultMultSelect = true,
     .Hint = "Informe o Código da Filial"},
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

void TnMoxDPDadosCadastraisBanpara::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                     const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "110 Arquivos\\500 Dados Bancários";
  a.SetCaption("Dados Cadastrais (Banpará)");
}

std::span<const pl::ParamItemDef> TnMoxDPDadosCadastraisBanpara::FormParams() const { return kForm; }

void TnMoxDPDadosCadastraisBanpara::DepoisConfigurar(pl::TnFrmVisual& form) {
  form.Caption = "Dados Cadastrais (Banpará)";
  SetMsgTreeExibir(true);
  pl::TnDMDovodOroza::DepoisConfigurar(form);
  // Narrows the account look-up to the establishment, bank and agency. The parameters are read
  // when the look-up opens, not here, so later changes in the form count.
  EdFindFieldControl("pNumeroConta1").OnFiltroLookup = [this](pl::TnFraControle&, std::string& filtro) {
    contas::FiltrarNumeroConta(filtro, Param("pCodigoEstabAgencia"), Param("pCodigoBanco"), Param("pNumeroAgencia"));
  };
}

// Condenses the schooling codes into the layout's: 2 to 4 become 2, 5 to 8 drop by two (6 gives
// 4), and 9 to 13 become 7. Anything else, including a null read as 0, gives 0.
int TnMoxDPDadosCadastraisBanpara::PegarGrauInstrucao(int g) {
  if (g == 1) return 1;
  if (g >= 2 && g <= 4) return 2;
  if (g >= 5 && g <= 8) return g - 2;
  if (g >= 9 && g <= 13) return 7;
  return 0;
}

// Types 4 and 5 share one destination. An unknown type gives an empty text, which leaves the field
// blank.
std::string TnMoxDPDadosCadastraisBanpara::PegarDestinoCredito(int t) {
  switch (t) {
    case 1: return "01";
    case 2: return "02";
    case 3: return "04";
    case 4:
    case 5: return "07";
    default: return {};
  }
}

int TnMoxDPDadosCadastraisBanpara::CategoriaFuncionario(const std::string& tipoContr) {
  // Blank or non-numeric text becomes -1, which no case matches, so it ends in 0 like the types
  // not listed.
  switch (pl::StrToIntDef(pl::Trim(tipoContr), -1)) {
    case 1: case 2: case 4: case 6: case 7: case 8: case 9: case 10: case 12: case 99: return 99;
    default: return 0;
  }
}

// Equal dates pass, giving a period of one day. The exception carries the final date's item, so
// the message is tied to that parameter.
void TnMoxDPDadosCadastraisBanpara::ValidarDados() {
  if (FDataInicial > FDataFinal)
    throw pl::EnParam(Item("pDataFinAdm"),
                      "Data final de admissão não pode ser menor que a data de inicial de admissão.");
}

void TnMoxDPDadosCadastraisBanpara::ConfigurarGerador() {
  FGeneratorFile = std::make_unique<pl::TGeneratorFile>();
  FPasta = pl::IncluirBarraFinal(pl::Trim(Param("pDiretorio")));
  // The name takes the month and year of the initial date: a period from 15/03/2024 ends in
  // 032024. Two periods that begin in the same month share a file name.
  FNomeArquivo = "Banpara_" + pl::FormatDateTime("mmyyyy", FDataInicial) + ".txt";
  FGeneratorFile->SetPath(FPasta);
  FGeneratorFile->SetFileName(FNomeArquivo);
  // No separator: the reader finds fields by position alone, so every width in the layouts counts.
  FGeneratorFile->SetSeparator("");
}

void TnMoxDPDadosCadastraisBanpara::CriarRecordsHeader() {
  pl::TRecord* r = FGeneratorFile->GetRecords().CreateRecord("HEADER");
  // Never given a value, so the fill character makes it fifteen zeros. The trailer gets its
  // fifteen nines the same way.
  r->CreateFieldToString("TIPO_REG", 15, '0');
  r->CreateFieldToString("NOME_ARQ", 8, '\0');
  // Excess is refused here and not cut, since a shortened contract number would name another
  // contract.
  r->CreateFieldToString("CODIGO_GRUPO", 8, '0', taRightJustify)->SetRecusarExcesso(true);
  r->CreateFieldToString("CODIGO_ORGAO", 8, '0', taRightJustify)->SetRecusarExcesso(true);
  r->CreateFieldToDate("DATA_GERACAO", "YYYYMMDD");
  r->CreateFieldToDate("HORA_GERACAO", "HHMMSS", 8);
  r->CreateFieldToString("FILLER", 529, ' ');
  // Only stored now and run while the file is written; FMapEstabAg is not yet set when this layout
  // is created.
  r->SetOnNeedData([this](pl::TFilerFile*, pl::TRecord* rec, bool&) {
    const std::string contrato = pl::Trim(Texto(FMapEstabAg->NUMEROCONTRATO));
    rec->FieldByName("NOME_ARQ")->SetAsString("CADASTR1");
    rec->FieldByName("CODIGO_GRUPO")->SetAsString(contrato);
    // The group number followed by 01: contract 123456 gives 00123456 above and 12345601 here.
    // With the two extra digits, the contract may have at most six to fit the eight positions.
    rec->FieldByName("CODIGO_ORGAO")->SetAsString(contrato + "01");
    rec->FieldByName("DATA_GERACAO")->SetAsDateTime(pl::Now());
    rec->FieldByName("HORA_GERACAO")->SetAsDateTime(pl::Now());
    contas::ConferirLarguras(*rec, "Conta da filial " + std::to_string(FCodigoEstabAgencia));
  });
  // There is a single header, so no further line is asked for.
  r->SetOnNextRecord([](pl::TFilerFile*, pl::TRecord*, bool& mais) { mais = false; });
}

// Describes the employee line and how it is filled. The declared widths add up to 582, as do the
// trailer's, so a changed width has to be made up for in FILLER. The fields ending in _REP are not
// filled by the callback.
void TnMoxDPDadosCadastraisBanpara::CriarRecordsDetail() {
  pl::TRecord* r = FGeneratorFile->GetRecords().CreateRecord("DETAIL");
  auto T = [r](const char* n, int w) { r->CreateFieldToString(n, w, ' '); };
  auto N = [r](const char* n, int w, int d = 0) { r->CreateFieldToNumeric(n, w, d); };
  r->CreateFieldToString("Z", 8, '0');
  N("MATRICULA", 7);
  N("CPF", 11);
  N("RG", 15);
  T("ORGAO_EMISS", 15);
  T("UF_EMISS", 2);
  T("NOME", 40);
  r->CreateFieldToDate("ADMISSAO", "DDMMYYYY");
  T("ENDERECO", 30);
  T("COMPLEMENTO", 30);
  T("BAIRRO", 20);
  T("NUMERO", 6);
  T("CIDADE", 25);
  T("UF", 2);
  N("CEP", 9);
  N("CATEG_FUNC", 2);
  N("DDD", 3);
  N("FONE", 9);
  r->CreateFieldToDate("NASCIMENTO", "DDMMYYYY");
  T("NOME_PAI", 40);
  T("NOME_MAE", 40);
  T("SEXO", 1);
  N("ESTADO_CIVIL", 2);
  T("NOME_CONJUGE", 40);
  N("GRAU_INSTRUCAO", 2);
  N("MOTIVO_AFAST", 2);
  N("CODIGO_BANCO", 3);
  N("CODIGO_AGENCIA", 4);
  N("CONTA_CORRENTE", 10);
  T("DEST_CRED", 2);
  T("NOME_REP", 40);
  N("CPF_REP", 11);
  N("RG_REP", 15);
  T("ORG_EMISS_REP", 10);
  T("UF_EMISS_REP", 2);
  r->CreateFieldToDate("DATA_VALIDADE", "DDMMYYYY");
  N("RENDA_BRUTA", 17, 2);
  T("FILLER", 83);
  r->SetOnNeedData([this](pl::TFilerFile*, pl::TRecord* rec, bool&) {
    // The map is bound to the employee cursor, so the same reference gives another employee after
    // each Next.
    const TnMapFunc& m = *FMapFunc;
    auto S = [rec](const char* n, const std::string& v) { rec->FieldByName(n)->SetAsString(v); };
    auto I = [rec](const char* n, long long v) { rec->FieldByName(n)->SetAsInteger(v); };
    // A null date is written as blank text; passing it on as a date would print the zero date.
    auto D = [rec](const char* n, const pl::MapField& f) {
      if (f->IsNull())
        rec->FieldByName(n)->SetAsString("");
      else
        rec->FieldByName(n)->SetAsDateTime(f->AsDateTime());
    };
    S("MATRICULA", Texto(m.MATRICULA));
    S("CPF", pl::LimparStrToInteger(Texto(m.CPFFUNC), "0"));
    S("RG", pl::LimparStrToInteger(Texto(m.NUMERORG), "0"));
    S("ORGAO_EMISS", Texto(m.ORGEMISRG));
    S("UF_EMISS", Texto(m.SIGLAESTADORG));
    S("NOME", Texto(m.NOMEFUNC));
    D("ADMISSAO", m.DATAADM);
    S("ENDERECO", Texto(m.ENDERECO));
    S("COMPLEMENTO", Texto(m.COMPLENDER));
    S("BAIRRO", Texto(m.BAIRROFUNC));
    S("NUMERO", Texto(m.NUMEROENDER));
    S("CIDADE", Texto(m.NOMEMUNIC));
    S("UF", Texto(m.SIGLAESTADO));
    S("CEP", pl::LimparStrToInteger(Texto(m.CEPFUNC), "0"));
    I("CATEG_FUNC", CategoriaFuncionario(Texto(m.TIPOCONTR)));
    S("DDD", pl::LimparStrToInteger(Texto(m.DDDFONE), "0"));
    S("FONE", pl::LimparStrToInteger(Texto(m.NUMEROFONE), "0"));
    D("NASCIMENTO", m.DATANASC);
    S("NOME_PAI", Texto(m.NOMEPAI));
    S("NOME_MAE", Texto(m.NOMEMAE));
    // Only code 1 gives M; any other value, null included, gives F.
    S("SEXO", pl::Trim(Texto(m.SEXO)) == "1" ? "M" : "F");
    I("ESTADO_CIVIL", PegarEstadoCivil(Inteiro(m.ESTADOCIVIL)));
    S("NOME_CONJUGE", Texto(m.CONJUGE));
    I("GRAU_INSTRUCAO", PegarGrauInstrucao(Inteiro(m.GRAUINSTR)));
    I("MOTIVO_AFAST", 0);
    I("CODIGO_BANCO", 37);
    S("CODIGO_AGENCIA", Texto(m.NUMEROAGENCIA));
    // Account and check digit are joined without a separator: 12345 and 6 give 123456. Together
    // they must fit ten positions.
    S("CONTA_CORRENTE", Texto(m.NUMEROCONTA) + Texto(m.DIGITOCONTA));
    S("DEST_CRED", PegarDestinoCredito(Inteiro(m.TIPOCONTA)));
    // A fixed date, 31/12/2100, for every employee, not taken from the database.
    rec->FieldByName("DATA_VALIDADE")->SetAsDateTime(pl::EncodeDate(2100, 12, 31));
    // A missing income is written as zero. The two decimals match those declared for the field.
    S("RENDA_BRUTA", pl::FormatFloat("#0.00", m.RENDABRUTA->IsNull() ? 0.0 : m.RENDABRUTA->AsFloat()));
    // Done last, when all fields are filled, so that a value too wide is reported with the
    // employee's number and name.
    contas::ConferirLarguras(*rec, "Funcionário " + Texto(m.MATRICULA) + " - " + Texto(m.NOMEFUNC));
  });
  // Moves on only after a line is written, so the first employee is the row the cursor already
  // stands on. This needs a cursor at its first row and at least one row, which CarregarDados and
  // the empty check in Executar provide.
  r->SetOnNextRecord([this](pl::TFilerFile*, pl::TRecord*, bool& mais) {
    curDados->Next();
    GetProgresso().IncProgressoTotal();
    mais = !curDados->Eof();
  });
}

void TnMoxDPDadosCadastraisBanpara::CriarRecordsTrailler() {
  pl::TRecord* r = FGeneratorFile->GetRecords().CreateRecord("TRAILLER");
  r->CreateFieldToString("TIPO_REG", 15, '9');
  r->CreateFieldToNumeric("QTDE_REG", 6);
  r->CreateFieldToString("FILLER", 561, ' ');
  r->SetOnNeedData([this](pl::TFilerFile*, pl::TRecord* rec, bool&) {
    // The two extra lines are the header and this trailer: ten employees give 12.
    rec->FieldByName("QTDE_REG")->SetAsInteger(curDados->RecordCount() + 2);
  });
  r->SetOnNextRecord([](pl::TFilerFile*, pl::TRecord*, bool& mais) { mais = false; });
}

void TnMoxDPDadosCadastraisBanpara::CarregarDados() {
  // Finds the bank contract number of the chosen account, which the header needs. The account goes
  // as text, unlike the other three values, which go as numbers.
  curAgencFilial = pl::ExecutarSQL(
      "SELECT NUMEROCONTRATO FROM ESTABAGENCIA WHERE CODIGOEMPRESA = :PCODIGOEMPRESA AND CODIGOESTAB = "
      ":PCODIGOESTAB AND CODIGOBANCO = :PCODIGOBANCO AND NUMEROCONTA = :PNUMEROCONTA",
      pl::VarArrayOf({pl::Variant(static_cast<long long>(FCodigoEmpresa)),
                      pl::Variant(static_cast<long long>(FCodigoEstabAgencia)),
                      pl::Variant(static_cast<long long>(FCodigoBanco)), pl::Variant(std::to_string(FNumeroConta))}));
  FMapEstabAg = &curAgencFilial->Map<TnMapEstabAgencia>();
  // Added to the end of the stored query, so that query must end in its conditions. The line break
  // keeps the first added condition apart from the query's last word.
  const std::string filtro = "\r\n" + pl::FilterInterval("FL.CODIGOESTAB", pl::Trim(Param("pCodigoEstab"))) +
                             pl::FilterInterval("FL.CLASSIFORGAN", pl::Trim(Param("pClassifOrgan")), pl::tiString) +
                             pl::FilterInterval("FC.CODIGOFUNCCONTR", pl::Trim(Param("pCodigoFunc"))) +
                             pl::FilterInterval("FC.NUMEROAGENCIA", pl::Trim(Param("pNumeroAgencia")));
  // The values go as a list, so their order must follow the query's parameters: final date,
  // company, initial date, bank.
  curDados = pl::ExecutarSQL(pl::PegarSQL("FuncionariosBanpara") + filtro,
                             pl::VarArrayOf({pl::Variant::FromDate(FDataFinal),
                                             pl::Variant(static_cast<long long>(FCodigoEmpresa)),
                                             pl::Variant::FromDate(FDataInicial),
                                             pl::Variant(static_cast<long long>(FCodigoBanco))}));
  // The query ends with its conditions (the filter narrows it): the lines go by name.
  curDados->SetIndexFieldNames("NOMEFUNC;MATRICULA");
  // Back to the first row after the ordering is set, because the detail record starts from the
  // current row.
  curDados->First();
  FMapFunc = &curDados->Map<TnMapFunc>();
}

// The order of the steps is fixed: parameters before the check, the check before any layout or
// query, and the data before the generator runs.
void TnMoxDPDadosCadastraisBanpara::Executar() {
  pl::TnDMDovodOroza::Executar();
  FCodigoEmpresa = pl::StrToIntDef(pl::Trim(Param("pCodigoEmpresa")), 0);
  FCodigoEstabAgencia = pl::StrToIntDef(pl::Trim(Param("pCodigoEstabAgencia")), 0);
  FCodigoBanco = pl::StrToIntDef(pl::Trim(Param("pCodigoBanco")), 0);
  FNumeroAgencia = pl::StrToIntDef(pl::Trim(Param("pNumeroAgencia")), 0);
  // Read as 64 bits, since a ten-digit account can exceed the range of an int.
  FNumeroConta = pl::StrToInt64Def(pl::Trim(Param("pNumeroConta1")), 0);
  FDataInicial = DataParam(Param("pDataIniAdm"));
  FDataFinal = DataParam(Param("pDataFinAdm"));
  ValidarDados();
  ConfigurarGerador();
  CriarRecordsHeader();
  CriarRecordsDetail();
  CriarRecordsTrailler();
  // Cleans up however the method ends: the early return, an exception from a query or the normal
  // end. The maps point into the cursors, so they are cleared before the cursors are released.
  struct TFim {
    TnMoxDPDadosCadastraisBanpara* t;
    ~TFim() {
      t->FMapFunc = nullptr;
      t->FMapEstabAg = nullptr;
      t->curDados.reset();
      t->curAgencFilial.reset();
      t->FGeneratorFile.reset();
    }
  } fim{this};
  CarregarDados();
  // Without the bank contract there is no header, and without employees no detail line, so no file
  // is written. If both are missing, only the agency is reported.
  if (curAgencFilial->IsEmpty() || curDados->IsEmpty()) {
    MsgTree(pl::ntMsgAviso, curAgencFilial->IsEmpty() ? "Agência bancária da Filial não encontada."
                                                      : "Não há cadastro a exportar.");
    return;
  }
  GetProgresso().ConfigurarProgressoTotal(*curDados, "Exportando cadastros...");
  // A failure while writing, such as a value too wide for its field, becomes a message in the tree
  // and goes no further, so the progress bar is hidden in both cases.
  try {
    FGeneratorFile->Execute();
    MsgTree(pl::ntMsgConfirmacao, "Arquivo gerado com sucesso: " + FPasta + FNomeArquivo);
  } catch (const std::exception& e) {
    MsgTree(pl::ntMsgErro, std::string("Houve problemas na geração do arquivo: ") + e.what());
  }
  GetProgresso().Esconder();
}

// Makes the class known by name, so that it can be created without a direct reference to it.
PL_REGISTER_CLASS(TnMoxDPDadosCadastraisBanpara);
