/*
 * Exports the transport vouchers of a period as a fixed-width file of typed records. Executar
 * reads the parameters, opens six cursors, declares the record tree and lets the generator call
 * back for each line. The employee cursor drives the run: its current row is the key by which the
 * benefit, residence and dependant cursors are positioned, while the address follows the header
 * cursor. Counters shared by the record callbacks number the lines of each type and supply the
 * totals of the trailer. Parameters must be read before the cursors open, and the cursors must
 * stay open until generation ends.
 */
#include "staffdesk/providerfiles/transport/nMoxDPExportAleloValeTransporte.h"

#include <cmath>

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
#include "platform/files/GeneratorFile.h"
#include "platform/ui/Dialogos.h"
#include "platform/ui/Progresso.h"
#include "platform/ui/TipoMensagem.h"
#include "staffdesk/providerfiles/benefits/nmoxOExportBeneficio.h"

using pl::taRightJustify;

namespace {

// A blank parameter gives 0 instead of reaching StrToDate; DateOf drops any time part, leaving
// whole days.
pl::TDateTime DataParam(const std::string& t) {
  return pl::Trim(t).empty() ? 0 : pl::DateOf(pl::StrToDate(pl::Trim(t)));
}

// The aliases are the keys LerParametros passes to Param, so a rename must be made in both places.
// The multiple-selection items arrive as text and go to FilterInterval.
const pl::ParamItemDef kForm[] = {
    {.Alias = "pDataGeracao",
     .Caption = "Data Geração",
     .Dicionario = "DICDATA",
     .Hint = "Informe a Data Geração da exportação",
     .Requerid = true},
    {.Alias = "pNumeroSeqDia",
     .Caption = "Número de Seqüência do Dia",
     .Dicionario = "DICINTERGER",
     .Hint = "Número de seqüencia do Dia",
     .Requerid = true},
    {.Alias = "pDataInicial",
     .Caption = "Data Inicial",
     .Dicionario = "DICDATA",
     .Hint = "Informe a Data Inicial da exportação",
     .Requerid = true},
    {.Alias = "pDataFinal",
     .Caption = "Data Final",
     .Dicionario = "DICDATA",
     .Hint = "Informe a Data Final da exportação",
     .Requerid = true},
    {.Alias = "pCodigoEmp",
     .Caption = "Código Empresa",
     .Dicionario = "CodigoEmpresa",
     .ConsultMultSelect = true,
     .Hint = "Informe o código empresa",
     .Requerid = true,
     .CaptionSeparador = "Filtros"},
    {.Alias = "pCodigoEstab",
     .Caption = "Filial",
     .Dicionario = "CodigoEstab",
     .ConsultMultSelect = true,
     .Hint = "Informe o Código da Filial"},
    {.Alias = "pCodigoFunc",
     .Caption = "Contrato do Funcionário",
     .Dicionario = "CodigoFuncContr",
     .ConsultMultSelect = true,
     .Hint = "Informe o Contrato do Funcionário"},
    {.Alias = "pCodigoOutEmp",
     .Caption = "",
     .Dicionario = "CodigoOutEmp",
     .ConsultMultSelect = true,
     .Tipo = pl::TnTipoValor::Intervalo},
    {.Alias = "pEscalaValeTransporte",
     .Caption = "",
     .ConsultMultSelect = true,
     .Tipo = pl::TnTipoValor::Intervalo},
    {.Alias = "pDiretorio",
     .Caption = "Pasta Destino",
     .Dicionario = "DICDIRETORIO",
     .Hint = "Informe o destino do arquivo",
     .Requerid = true},
};

// Ends a record after one line. Every record uses it except Usuario, the only one that walks
// through a cursor; the others write at most one line under their parent.
void Um(pl::TFilerFile*, pl::TRecord*, bool& mais) { mais = false; }

}  // namespace

// Pads to three digits, so 7 becomes "007" in the file name.
std::string TParametrizacaoAleloVT::GetNumeroSeqDia() const { return pl::FormatFloat("000", NumeroSeqDia); }

// Builds the name from the generation date and the day's sequence: eight date digits, then "007",
// then ".APS" for sequence 7. A second export on the same date needs another sequence number to
// get its own file.
void TParametrizacaoAleloVT::PrepararNomeArquivo() {
  NomeArquivo = pl::FormatDateTime("yyyymmdd", DataGeracao) + GetNumeroSeqDia() + ".APS";
  // The separator must be in place before the name is appended, both for the test below and for
  // the path shown at the end of Executar.
  PastaDestino = PastaComBarra(PastaDestino);
  if (!pl::ArquivoExiste(PastaDestino + NomeArquivo)) return;
  const int r = pl::nMessageDlg(pl::infoMSubistituirArquivoDestino(NomeArquivo), pl::mtConfirmation,
                                {"Sim", "Sim para todos", "Não"}, 0, 2);
  // Answers count from 0, so 2 is "Não". Both forms of "Sim" go on to replace the file; a refusal
  // leaves by exception, before Executar has created the generator.
  if (r == 2) throw pl::Exception(pl::erroMGravarcaoArquivoDestinoCancelada(NomeArquivo));
}

void TnMoxDPExportAleloValeTransporte::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                        const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "110 Arquivos\\20 Benefício\\10 Alelo";
  a.SetCaption("Vale Transporte");
  a.MenuIndex = 5;
}

std::span<const pl::ParamItemDef> TnMoxDPExportAleloValeTransporte::FormParams() const { return kForm; }

void TnMoxDPExportAleloValeTransporte::DepoisConfigurar(pl::TnFrmVisual& form) {
  form.Caption = "Vale Transporte";
  // Executar reports the empty result, the success and the failure through MsgTree, so the message
  // tree has to be shown.
  SetMsgTreeExibir(true);
  pl::TnDMDovodOroza::DepoisConfigurar(form);
}

// A null column becomes an empty string, so the record callbacks can pass any column on without
// testing it.
std::string TnMoxDPExportAleloValeTransporte::Coluna(pl::TnClientDataSet& c, const char* nome) const {
  pl::TField* f = c.FieldByName(nome);
  return f->IsNull() ? std::string() : f->AsString();
}
// Null gives 0 and other values are rounded, exactly as TIndiceChave does when it builds its keys;
// the two conversions must stay alike or look-ups would miss.
long long TnMoxDPExportAleloValeTransporte::Inteiro(pl::TnClientDataSet& c, const char* nome) const {
  pl::TField* f = c.FieldByName(nome);
  return f->IsNull() ? 0 : static_cast<long long>(std::llround(f->AsFloat()));
}

void TnMoxDPExportAleloValeTransporte::LerParametros() {
  TParametrizacaoAleloVT& p = FParametrizacao;
  // Starts from a fresh structure so that nothing from an earlier run on this object survives.
  p = TParametrizacaoAleloVT{};
  p.DataGeracao = DataParam(Param("pDataGeracao"));
  // Text that is not a number gives 0, which appears as "000" in the file name.
  p.NumeroSeqDia = pl::StrToIntDef(pl::Trim(Param("pNumeroSeqDia")), 0);
  p.DataInicial = DataParam(Param("pDataInicial"));
  p.DataFinal = DataParam(Param("pDataFinal"));
  p.CodigoEmpresa = pl::Trim(Param("pCodigoEmp"));
  p.Filial = pl::Trim(Param("pCodigoEstab"));
  p.CodigoFuncContr = pl::Trim(Param("pCodigoFunc"));
  p.OutraEmpresa = pl::Trim(Param("pCodigoOutEmp"));
  p.EscalaValeTransporte = pl::Trim(Param("pEscalaValeTransporte"));
  p.PastaDestino = PastaComBarra(Param("pDiretorio"));
  // The record callbacks increment before writing, so the counters must be back at zero for each
  // type to start at 1 in every run.
  FContadorRegistro.LimparContadores();
  // The address query knows only the alias E and has no employee, operator or scale, so it gets
  // its own filter with just company and establishment. FFiltroPadrao uses the aliases of the
  // voucher-day join and would not be valid there.
  FFiltroEnderecoEmpresa =
      pl::FilterInterval("E.CODIGOEMPRESA", p.CodigoEmpresa) + pl::FilterInterval("E.CODIGOESTAB", p.Filial);
  FFiltroPadrao = pl::FilterInterval("FC.CODIGOEMPRESA", p.CodigoEmpresa) +
                  pl::FilterInterval("FL.CODIGOESTAB", p.Filial) +
                  pl::FilterInterval("FC.CODIGOFUNCCONTR", p.CodigoFuncContr) +
                  pl::FilterInterval("OEMP.CODIGOOUTEMP", p.OutraEmpresa) +
                  pl::FilterInterval("EVTD.CODIGOESCVT", p.EscalaValeTransporte);
}

// Opens all cursors with the same period and filters, and indexes the four that are looked up by
// key. The header and employee cursors have no index: the header is read at its first row and the
// employees are read in order. An index stores row numbers, so it must be rebuilt whenever its
// cursor is reopened.
void TnMoxDPExportAleloValeTransporte::AbrirCursores() {
  const pl::Variant datas = pl::VarArrayOf(
      {pl::Variant::FromDate(FParametrizacao.DataInicial), pl::Variant::FromDate(FParametrizacao.DataFinal)});
  // The sort matters because the header record is written once, from the first row: the lowest
  // company, and within it the lowest establishment, supplies the CNPJ and name that open the
  // file.
  FCursorCabecalho = pl::ExecutarSQL(
      "SELECT DISTINCT FC.CODIGOEMPRESA, FL.CODIGOESTAB, EVTD.CODIGOESCVT, ES.INSCRFEDERAL, ES.NOMEESTAB" +
          vt::FromDiasValeTransporte(true, "", FFiltroPadrao) +
          " GROUP BY FC.CODIGOEMPRESA, FL.CODIGOESTAB, EVTD.CODIGOESCVT, ES.INSCRFEDERAL, ES.NOMEESTAB "
          "ORDER BY 1, 2, 3, 4, 5",
      datas);
  // The joins are inner joins, so an establishment without a street type, municipality or
  // CFGESTABMOX row is absent here and gets no address line. "WHERE 1 = 1" gives the appended
  // filter conditions something to follow.
  FCursorEndereco = pl::ExecutarSQL(
      "SELECT E.CODIGOEMPRESA, E.CODIGOESTAB, E.INSCRFEDERAL, LOG.DESCRTIPOLOGR AS DESCRTIPOLOGRAD, "
      "E.ENDERESTAB AS ENDERECOESTAB, E.NUMENDERESTAB, E.COMPLENDERESTAB, E.BAIRROENDERESTAB, E.CEPENDERESTAB, "
      "M.NOMEMUNIC, E.SIGLAESTADO, CFG.NOMEPREPOSTO FROM ESTAB E "
      "JOIN TIPOLOGRADOURO LOG ON LOG.CODIGOTIPOLOGR = E.CODIGOTIPOLOGR "
      "JOIN MUNICIPIO M ON M.SIGLAESTADO = E.SIGLAESTADO AND M.CODIGOMUNIC = E.CODIGOMUNIC "
      "JOIN CFGESTABMOX CFG ON CFG.CODIGOEMPRESA = E.CODIGOEMPRESA AND CFG.CODIGOESTAB = E.CODIGOESTAB "
      "WHERE 1 = 1" +
      FFiltroEnderecoEmpresa + " ORDER BY 1, 2");
  FIndiceEndereco.Indexar(*FCursorEndereco, "CODIGOEMPRESA", "CODIGOESTAB");
  // COUNT(DISTINCT QVTD.DATA) counts days, not rows: an employee with two lines on each of 20 days
  // has at least 40 joined rows but 20 days. The job is the one with the latest start up to the
  // end date, as with the workplace. The job, organisation and CARGO joins are inner joins, so a
  // contract lacking any of them is missing from this cursor and therefore has no line of any type
  // in the file.
  FCursorUsuario = pl::ExecutarSQL(
      "SELECT FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, ES.INSCRFEDERAL, FP.CPFFUNC, FP.NOMEFUNC, FP.NUMERORG, "
      "FP.SIGLAESTADORG, FP.DATANASC, ORG.DESCRORGAN, C.DESCRCARGO, COUNT(DISTINCT QVTD.DATA) AS QTDEDIA" +
          vt::FromDiasValeTransporte(
              true,
              "JOIN FUNCCARGO FCARGO ON FCARGO.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FCARGO.CODIGOFUNCCONTR = "
              "FC.CODIGOFUNCCONTR "
              "JOIN ORGANOGRAMA ORG ON ORG.CODIGOEMPRESA = FL.CODIGOEMPRESA AND ORG.CODIGOESTAB = FL.CODIGOESTAB "
              "AND ORG.CLASSIFORGAN = FL.CLASSIFORGAN "
              "JOIN CARGO C ON C.CODIGOCARGO = FCARGO.CODIGOCARGO",
              " AND FCARGO.DATAINICIAL = (SELECT MAX(FC2.DATAINICIAL) FROM FUNCCARGO FC2 WHERE FC2.CODIGOEMPRESA = "
              "FC.CODIGOEMPRESA AND FC2.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND FC2.DATAINICIAL <= :PDATAFINAL)" +
                  FFiltroPadrao) +
          " GROUP BY FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, ES.INSCRFEDERAL, FP.CPFFUNC, FP.NOMEFUNC, FP.NUMERORG, "
          "FP.SIGLAESTADORG, FP.DATANASC, ORG.DESCRORGAN, C.DESCRCARGO ORDER BY 1, 2",
      datas);
  // Only one benefit line is written per employee, from the first row of the key, so the order
  // decides which: the lowest CODIGOESCVT, then the lowest QTDEUTIL. VALORLINTRANSP adds no
  // column; its inner join keeps only lines that have a value row, and the grouping removes the
  // repetitions it causes.
  FCursorBeneficio = pl::ExecutarSQL(
      "SELECT FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, ES.INSCRFEDERAL, EVTD.CODIGOESCVT, ESC.DESCRESCVT, "
      "EVTD.QTDEUTIL, FC.NUMEROCARTAOVT" +
          vt::FromDiasValeTransporte(false,
                                     "JOIN ESCALAVT ESC ON ESC.CODIGOESCVT = EVTD.CODIGOESCVT "
                                     "JOIN VALORLINTRANSP LINHA ON LINHA.CODIGOLINHAVT = LP.CODIGOLINHAVT",
                                     FFiltroPadrao) +
          " GROUP BY FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, ES.INSCRFEDERAL, EVTD.CODIGOESCVT, ESC.DESCRESCVT, "
          "EVTD.QTDEUTIL, FC.NUMEROCARTAOVT ORDER BY 1, 2, 4, 6",
      datas);
  FIndiceBeneficio.Indexar(*FCursorBeneficio, "CODIGOEMPRESA", "CODIGOFUNCCONTR");
  // An employee without a matching municipality or street type has no row here and simply gets no
  // residence line; the employee line is still written.
  FCursorResidencia = pl::ExecutarSQL(
      "SELECT FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, ES.INSCRFEDERAL, LOG.DESCRTIPOLOGR AS DESCRTIPOLOGRAD, "
      "FP.ENDERECO AS ENDERFUNC, FP.NUMEROENDER, FP.COMPLENDER, FP.BAIRRO AS BAIRROFUNC, FP.CEP AS CEPFUNC, "
      "M.NOMEMUNIC, FP.SIGLAESTADO" +
          vt::FromDiasValeTransporte(true,
                                     "JOIN MUNICIPIO M ON M.SIGLAESTADO = FP.SIGLAESTADO AND M.CODIGOMUNIC = "
                                     "FP.CODIGOMUNIC "
                                     "JOIN TIPOLOGRADOURO LOG ON LOG.CODIGOTIPOLOGR = FP.CODIGOTIPOLOGR",
                                     FFiltroPadrao) +
          " GROUP BY FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, ES.INSCRFEDERAL, LOG.DESCRTIPOLOGR, FP.ENDERECO, "
          "FP.NUMEROENDER, FP.COMPLENDER, FP.BAIRRO, FP.CEP, M.NOMEMUNIC, FP.SIGLAESTADO ORDER BY 1, 2",
      datas);
  FIndiceResidencia.Indexar(*FCursorResidencia, "CODIGOEMPRESA", "CODIGOFUNCCONTR");
  // Takes the dependants with PARENTESCO 3 and SEXO '2', whose name goes to NomeMae. When a
  // contract has several, the sort by name makes the first in name order the one used.
  FCursorDados = pl::ExecutarSQL(
      "SELECT FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, ES.INSCRFEDERAL, DEP.NOMEDEPEND" +
          vt::FromDiasValeTransporte(false,
                                     "JOIN DEPENDENTE DEP ON DEP.CODIGOEMPRESA = FC.CODIGOEMPRESA AND "
                                     "DEP.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND DEP.PARENTESCO = 3 AND "
                                     "DEP.SEXO = '2'",
                                     FFiltroPadrao) +
          " GROUP BY FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, ES.INSCRFEDERAL, DEP.NOMEDEPEND ORDER BY 1, 2, 4",
      datas);
  FIndiceDados.Indexar(*FCursorDados, "CODIGOEMPRESA", "CODIGOFUNCCONTR");
  // Both cursors must stand on their first row when generation starts, because the callbacks read
  // the current row before any advance.
  FCursorCabecalho->First();
  FCursorUsuario->First();
}

// Positions a detail cursor on the current employee's first row and tells the generator whether to
// write the record. Callers must return on false: the cursor would still hold another employee's
// data, and the type's counter must not move for a line that is not written.
bool TnMoxDPExportAleloValeTransporte::NaLinhaDoUsuario(pl::TnClientDataSet& c, const vt::TIndiceChave& indice,
                                                         pl::TRecord* rec) {
  const bool achou = indice.Posicionar(c, Inteiro(*FCursorUsuario, "CODIGOEMPRESA"),
                                       Inteiro(*FCursorUsuario, "CODIGOFUNCCONTR"));
  // A line with no row of its own is not written: it never repeats the employee before.
  rec->SetGravar(achou);
  return achou;
}

// Declares the record tree and its callbacks; nothing is written until Generate runs. Address and
// employees are children of the header, the benefit, residence and dependant records are children
// of the employee, and the trailer stands after the header at the top level. The field widths of
// each record add up to 240, with Brancos taking what is left: in the trailer 1 + 5 * 6 + 203 + 6
// = 240. Changing a width therefore means adjusting Brancos in the same record.
void TnMoxDPExportAleloValeTransporte::CriarRecords() {
  auto& recs = GeneratorFile()->GetRecords();
  // The callbacks run after this method has returned. They may keep k by reference because it
  // names a member of this object, whereas the local helpers S and Dig are captured by value.
  TContadorRegistro& k = FContadorRegistro;
  auto N = [](pl::TRecord* r, const char* nome, int w) { return r->CreateFieldToNumeric(nome, w); };
  auto T = [](pl::TRecord* r, const char* nome, int w) {
    return r->CreateFieldToString(nome, w, ' ', taRightJustify);
  };
  auto S = [](pl::TRecord* r, const char* nome, const std::string& v) { r->FieldByName(nome)->SetAsString(v); };
  // Reduces formatted values such as CNPJ, CPF and CEP to their digits before they enter the
  // fields.
  auto Dig = [](const std::string& v) { return pl::LimparStrToInteger(v); };

  pl::TRecord* cab = recs.CreateRecord("Cabecalho");
  N(cab, "IndentificadorRegistro", 1);
  N(cab, "DataArquivo", 8);
  N(cab, "CNPJEmpresa", 14);
  T(cab, "RazaoSocial", 50);
  T(cab, "Brancos", 157);
  N(cab, "Versao", 2);
  N(cab, "Release", 2);
  N(cab, "SequenciaRegistro", 6);
  cab->SetOnNeedData([=, this, &k](pl::TFilerFile*, pl::TRecord* r, bool&) {
    pl::TnClientDataSet& c = *FCursorCabecalho;
    S(r, "IndentificadorRegistro", "0");
    S(r, "DataArquivo", pl::FormatDateTime("ddmmyyyy", FParametrizacao.DataGeracao));
    S(r, "CNPJEmpresa", Dig(Coluna(c, "INSCRFEDERAL")));
    S(r, "RazaoSocial", Coluna(c, "NOMEESTAB"));
    S(r, "Versao", "04");
    S(r, "Release", "00");
    // Each record type numbers its own lines, so the sequence is not the position in the file: the
    // header, the first address and the first employee all carry 1.
    r->FieldByName("SequenciaRegistro")->SetAsInteger(++k.QtdeTipo0);
  });
  cab->SetOnNextRecord(Um);

  pl::TRecord* end = cab->GetRecords().CreateRecord("Endereco");
  N(end, "IndentificadorRegistro", 1);
  N(end, "CNPJ", 14);
  N(end, "EndTrabEntrega", 3);
  T(end, "Logradouro", 50);
  T(end, "Numero", 15);
  T(end, "Complemento", 20);
  T(end, "Bairro", 35);
  N(end, "Cep", 8);
  T(end, "Cidade", 30);
  T(end, "Estado", 2);
  T(end, "ResponsavelRecebimento", 45);
  T(end, "Brancos", 11);
  N(end, "SequenciaRegistro", 6);
  end->SetOnNeedData([=, this, &k](pl::TFilerFile*, pl::TRecord* r, bool&) {
    pl::TnClientDataSet& e = *FCursorEndereco;
    // The address belongs to the establishment in the header, not to those of the employees, so
    // the key comes from FCursorCabecalho.
    const bool achou = FIndiceEndereco.Posicionar(e, Inteiro(*FCursorCabecalho, "CODIGOEMPRESA"),
                                                  Inteiro(*FCursorCabecalho, "CODIGOESTAB"));
    r->SetGravar(achou);
    // Leaving before the increment at the end keeps QtdeTipo1 equal to the address lines written,
    // which is what the trailer reports.
    if (!achou) return;
    S(r, "IndentificadorRegistro", "1");
    S(r, "CNPJ", Dig(Coluna(e, "INSCRFEDERAL")));
    S(r, "EndTrabEntrega", "000");
    S(r, "Logradouro", Coluna(e, "DESCRTIPOLOGRAD") + " " + Coluna(e, "ENDERECOESTAB"));
    S(r, "Numero", Dig(Coluna(e, "NUMENDERESTAB")));
    S(r, "Complemento", Coluna(e, "COMPLENDERESTAB"));
    S(r, "Bairro", Coluna(e, "BAIRROENDERESTAB"));
    S(r, "Cep", Dig(Coluna(e, "CEPENDERESTAB")));
    S(r, "Cidade", Coluna(e, "NOMEMUNIC"));
    S(r, "Estado", Coluna(e, "SIGLAESTADO"));
    S(r, "ResponsavelRecebimento", Coluna(e, "NOMEPREPOSTO"));
    r->FieldByName("SequenciaRegistro")->SetAsInteger(++k.QtdeTipo1);
  });
  end->SetOnNextRecord(Um);

  pl::TRecord* usu = cab->GetRecords().CreateRecord("Usuario");
  N(usu, "IndentificadorRegistro", 1);
  N(usu, "CNPJ", 14);
  N(usu, "EndTrabEntrega", 3);
  // Set to refuse excess because a contract number cut to fit would point to another employee.
  T(usu, "Matricula", 15)->SetRecusarExcesso(true);
  T(usu, "NomeCompleto", 50);
  N(usu, "CPF", 11);
  T(usu, "NumeroRG", 9);
  T(usu, "DigitoRG", 2);
  T(usu, "EstadoEmissorRG", 2);
  N(usu, "DataNascimento", 8);
  T(usu, "Departamento", 45);
  T(usu, "Cargo", 45);
  N(usu, "QuantidadeDiasTrabalhados", 3);
  T(usu, "Brancos", 26);
  N(usu, "SequenciaRegistro", 6);
  usu->SetOnNeedData([=, this, &k](pl::TFilerFile*, pl::TRecord* r, bool&) {
    pl::TnClientDataSet& u = *FCursorUsuario;
    S(r, "IndentificadorRegistro", "2");
    S(r, "CNPJ", Dig(Coluna(u, "INSCRFEDERAL")));
    S(r, "EndTrabEntrega", "000");
    S(r, "Matricula", Coluna(u, "CODIGOFUNCCONTR"));
    S(r, "NomeCompleto", Coluna(u, "NOMEFUNC"));
    S(r, "CPF", Dig(Coluna(u, "CPFFUNC")));
    S(r, "NumeroRG", Dig(Coluna(u, "NUMERORG")));
    S(r, "EstadoEmissorRG", Coluna(u, "SIGLAESTADORG"));
    pl::TField* nasc = u.FieldByName("DATANASC");
    // A null birth date is passed as empty text; formatting it would produce a false date.
    S(r, "DataNascimento", nasc->IsNull() ? std::string() : pl::FormatDateTime("ddmmyyyy", nasc->AsDateTime()));
    S(r, "Departamento", Coluna(u, "DESCRORGAN"));
    S(r, "Cargo", Coluna(u, "DESCRCARGO"));
    S(r, "QuantidadeDiasTrabalhados", Coluna(u, "QTDEDIA"));
    r->FieldByName("SequenciaRegistro")->SetAsInteger(++k.QtdeTipo2);
  });
  // This is the only place that moves the employee cursor. The child records take their key from
  // its current row, so advancing it anywhere else would mix the data of two employees.
  usu->SetOnNextRecord([this](pl::TFilerFile*, pl::TRecord*, bool& mais) {
    FCursorUsuario->Next();
    mais = !FCursorUsuario->Eof();
  });

  pl::TRecord* ben = usu->GetRecords().CreateRecord("Beneficio");
  N(ben, "IndentificadorRegistro", 1);
  N(ben, "CNPJ", 14);
  N(ben, "Matricula", 15);
  N(ben, "CodigoBeneficio", 6);
  T(ben, "DescricaoBeneficio", 50);
  T(ben, "ValorItem", 12);
  N(ben, "QtdeDia", 3);
  T(ben, "NumeroCartao", 25);
  T(ben, "Brancos", 108);
  N(ben, "SequenciaRegistro", 6);
  ben->SetOnNeedData([=, this, &k](pl::TFilerFile*, pl::TRecord* r, bool&) {
    pl::TnClientDataSet& b = *FCursorBeneficio;
    // With three employees of whom one has no benefit row, two lines are written, numbered 1 and
    // 2, and the trailer gets 3 for QtdeTipo2 and 2 for QtdeTipo3.
    if (!NaLinhaDoUsuario(b, FIndiceBeneficio, r)) return;
    S(r, "IndentificadorRegistro", "3");
    S(r, "CNPJ", Dig(Coluna(b, "INSCRFEDERAL")));
    S(r, "Matricula", Coluna(b, "CODIGOFUNCCONTR"));
    S(r, "CodigoBeneficio", Coluna(b, "CODIGOESCVT"));
    S(r, "DescricaoBeneficio", Coluna(b, "DESCRESCVT"));
    S(r, "QtdeDia", Coluna(b, "QTDEUTIL"));
    S(r, "NumeroCartao", Coluna(b, "NUMEROCARTAOVT"));
    r->FieldByName("SequenciaRegistro")->SetAsInteger(++k.QtdeTipo3);
  });
  ben->SetOnNextRecord(Um);

  pl::TRecord* res = usu->GetRecords().CreateRecord("Residencia");
  N(res, "IndentificadorRegistro", 1);
  N(res, "CNPJ", 14);
  N(res, "Matricula", 15);
  T(res, "Logradouro", 50);
  T(res, "Numero", 15);
  T(res, "Complemento", 20);
  T(res, "Bairro", 35);
  N(res, "Cep", 8);
  T(res, "Cidade", 30);
  T(res, "Estado", 2);
  T(res, "SugestaoRota", 1);
  T(res, "ValorTotalVales", 12);
  T(res, "Brancos", 31);
  N(res, "SequenciaRegistro", 6);
  res->SetOnNeedData([=, this, &k](pl::TFilerFile*, pl::TRecord* r, bool&) {
    pl::TnClientDataSet& c = *FCursorResidencia;
    // The residence cursor is positioned on its own, so a missing benefit line does not hold back
    // this one.
    if (!NaLinhaDoUsuario(c, FIndiceResidencia, r)) return;
    S(r, "IndentificadorRegistro", "4");
    S(r, "CNPJ", Dig(Coluna(c, "INSCRFEDERAL")));
    S(r, "Matricula", Coluna(c, "CODIGOFUNCCONTR"));
    // Street type and street name are separate columns joined into one field, as in the address
    // record.
    S(r, "Logradouro", Coluna(c, "DESCRTIPOLOGRAD") + " " + Coluna(c, "ENDERFUNC"));
    S(r, "Numero", Dig(Coluna(c, "NUMEROENDER")));
    S(r, "Complemento", Coluna(c, "COMPLENDER"));
    S(r, "Bairro", Coluna(c, "BAIRROFUNC"));
    S(r, "Cep", Dig(Coluna(c, "CEPFUNC")));
    S(r, "Cidade", Coluna(c, "NOMEMUNIC"));
    S(r, "Estado", Coluna(c, "SIGLAESTADO"));
    S(r, "SugestaoRota", "N");
    r->FieldByName("SequenciaRegistro")->SetAsInteger(++k.QtdeTipo4);
  });
  res->SetOnNextRecord(Um);

  pl::TRecord* dad = usu->GetRecords().CreateRecord("Dados");
  N(dad, "IndentificadorRegistro", 1);
  N(dad, "CNPJ", 14);
  N(dad, "Matricula", 15);
  T(dad, "NomeMae", 50);
  T(dad, "Brancos", 154);
  N(dad, "SequenciaRegistro", 6);
  dad->SetOnNeedData([=, this, &k](pl::TFilerFile*, pl::TRecord* r, bool&) {
    pl::TnClientDataSet& c = *FCursorDados;
    // Employees with no such dependant get no line here, so QtdeTipo5 may be lower than QtdeTipo2.
    if (!NaLinhaDoUsuario(c, FIndiceDados, r)) return;
    S(r, "IndentificadorRegistro", "5");
    S(r, "CNPJ", Dig(Coluna(c, "INSCRFEDERAL")));
    S(r, "Matricula", Coluna(c, "CODIGOFUNCCONTR"));
    S(r, "NomeMae", Coluna(c, "NOMEDEPEND"));
    r->FieldByName("SequenciaRegistro")->SetAsInteger(++k.QtdeTipo5);
  });
  dad->SetOnNextRecord(Um);

  // Must remain the last record created: its totals are complete only after the header and all its
  // descendants have been generated.
  pl::TRecord* rod = recs.CreateRecord("Rodape");
  N(rod, "IndentificadorRegistro", 1);
  for (const char* q : {"QtdeTipo1", "QtdeTipo2", "QtdeTipo3", "QtdeTipo4", "QtdeTipo5"}) N(rod, q, 6);
  T(rod, "Brancos", 203);
  N(rod, "SequenciaRegistro", 6);
  // Reads the counters when the trailer is generated, not when it is declared; a copy of k taken
  // here would report zeros.
  rod->SetOnNeedData([=, &k](pl::TFilerFile*, pl::TRecord* r, bool&) {
    S(r, "IndentificadorRegistro", "9");
    r->FieldByName("QtdeTipo1")->SetAsInteger(k.QtdeTipo1);
    r->FieldByName("QtdeTipo2")->SetAsInteger(k.QtdeTipo2);
    r->FieldByName("QtdeTipo3")->SetAsInteger(k.QtdeTipo3);
    r->FieldByName("QtdeTipo4")->SetAsInteger(k.QtdeTipo4);
    r->FieldByName("QtdeTipo5")->SetAsInteger(k.QtdeTipo5);
    r->FieldByName("SequenciaRegistro")->SetAsInteger(++k.QtdeTipo9);
  });
  rod->SetOnNextRecord(Um);
}

// Runs the export from parameters to closing message. Errors during generation are reported in the
// message tree, while those raised earlier, such as the refusal to replace a file, leave the
// method as exceptions; clean-up happens on every path.
void TnMoxDPExportAleloValeTransporte::Executar() {
  pl::TnDMDovodOroza::Executar();
  // Clean-up in a destructor, so it also runs on the early return and when an exception leaves the
  // method.
  struct TFim {
    TnMoxDPExportAleloValeTransporte* t;
    ~TFim() {
      // There may be no generator yet: the empty result and a refused replacement both end the run
      // before it is created.
      if (t->GeneratorFile()) {
        try {
          t->GeneratorFile()->Close();
        } catch (...) {
        }
      }
      t->GetProgresso().Esconder();
      // The generator goes before the cursors because its record callbacks read them.
      t->SetGeneratorFile(nullptr);
      t->FCursorDados.reset();
      t->FCursorResidencia.reset();
      t->FCursorBeneficio.reset();
      t->FCursorUsuario.reset();
      t->FCursorEndereco.reset();
      t->FCursorCabecalho.reset();
    }
  } fim{this};
  LerParametros();
  AbrirCursores();
  // No employee: no file of no one reaches the provider.
  if (FCursorUsuario->IsEmpty()) {
    MsgTree(pl::ntMsgAviso, "Não existe informação para gerar o arquivo!");
    return;
  }
  // Comes before the generator is set up, so the user's refusal leaves the existing file
  // untouched, and after the empty test, so nobody is asked about a file that will not be written.
  FParametrizacao.PrepararNomeArquivo();
  SetPastaDestino(FParametrizacao.PastaDestino);
  CriarGeradorArquivo();
  ConfigurarGeradorArquivo();
  // The pointer is captured by value, since the callback is kept by the generator and called
  // later.
  pl::TnFraProgresso* progresso = &GetProgresso();
  GeneratorFile()->SetProgresso([progresso] { progresso->IncProgressoTotal(); }, true);
  // No separator: the fields are told apart by their fixed widths alone.
  GeneratorFile()->SetSeparator("");
  CriarRecords();
  GeneratorFile()->Open();
  progresso->ConfigurarProgressoTotal(*FCursorCabecalho);
  try {
    GeneratorFile()->Generate();
    // Closed inside the try and before the success message, so an error while finishing the file
    // is reported as a failure. TFim closes again later, which is why its call tolerates errors.
    GeneratorFile()->Close();
    MsgTree(pl::ntMsgConfirmacao,
            "Processo concluído com sucesso! " +
                (pl::EhCloud() ? std::string() : FParametrizacao.PastaDestino + FParametrizacao.NomeArquivo));
  } catch (const std::exception& e) {
    // A second error while closing is dropped so that the message below still shows the first one,
    // the cause of the failure.
    try {
      GeneratorFile()->Close();
    } catch (...) {
    }
    MsgTree(pl::ntMsgErro, std::string("Processo concluído com falha: ") + e.what());
  }
}

PL_REGISTER_CLASS(TnMoxDPExportAleloValeTransporte);
