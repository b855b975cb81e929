#include "staffdesk/exports-imports/time-clock/nmoxDPExportVigilo.h"

#include <cmath>
#include <memory>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Cp1252.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/files/FileUtils.h"
#include "platform/screens/Dicionario.h"
#include "platform/screens/Excecoes.h"
#include "platform/ui/Dialogos.h"

namespace staffdesk {

namespace {

std::string Zeros(long long v, std::size_t largura) {
  std::string s = std::to_string(v < 0 ? -v : v);
  if (s.size() < largura) s = std::string(largura - s.size(), '0') + s;
  return v < 0 ? "-" + s : s;
}

std::string Num(pl::TField* f, std::size_t largura) {
  return Zeros(f->IsNull() ? 0 : static_cast<long long>(std::llround(f->AsFloat())), largura);
}

std::string Data(pl::TField* f) {
  return f->IsNull() ? std::string("00000000") : pl::FormatDateTime("ddmmyyyy", f->AsDateTime());
}

// Minutes as hours and minutes: 90 -> "0130"; nothing above 0 -> "0000".
std::string Hora(pl::TField* f) {
  const long long m = f->IsNull() ? 0 : std::llround(f->AsFloat());
  if (m <= 0) return "0000";
  return Zeros(m / 60, 2) + Zeros(m % 60, 2);
}

std::string Inteiro(std::string_view s) {
  const std::string t = pl::Trim(s);
  if (t.empty() || t.size() > 18) return "0";
  for (char c : t)
    if (c < '0' || c > '9') return "0";
  return t;
}

struct Registro {
  std::string texto;
  Registro& operator<<(std::string_view campo) {
    texto.append(campo);
    texto += ';';
    return *this;
  }
};

}  // namespace

const pl::ParamItemDef TnmoxDPExportVigilo::Form[] = {
    {.Alias = "VersaoPonto", .Caption = "Versão Ponto", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Versão Anteriores=1;Versão 1.15=2;Padrão=3", .Requerid = true, .Value = "1"},
    {.Alias = "QuemExportar", .Caption = "Exportar", .CtrlType = pl::ntcCheckListBox,
     .CtrlNameValues =
         "Cadastro dos Funcionários=1;Afastamentos (Todos)=2;Afastamentos (Somente Férias e Rescisão)=4",
     .ExprRequired = "DIFERENTE(VERSAOPONTO, 3)", .ExprEnabled = "DIFERENTE(VERSAOPONTO, 3)"},
    {.Alias = "Demitido", .Caption = "Gerar Demitidos", .Dicionario = "DICSIMNAO"},
    {.Alias = "DataInicial", .Caption = "Data Inicial", .Dicionario = "DICDATA",
     .Hint = "Data Inicial de Admissão / Afastamento / Término"},
    {.Alias = "DataFinal", .Caption = "Data Final", .Dicionario = "DICDATA"},
    {.Alias = "AfastTermino", .Caption = "Pelo Afastamento / Término", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues =
         "Afastamento (Incluir Afastamento no Ponto)=1;Término (Atualizar Afastamento Ponto)=2",
     .Value = "1", .ExprRequired = "DIFERENTE(VERSAOPONTO, 3)", .ExprEnabled = "DIFERENTE(VERSAOPONTO, 3)"},
    {.Alias = "CodigoGrupoProc", .Caption = "Grupo Processamento", .Consult = "nmoxDCGrupoProcessam",
     .Tipo = pl::TnTipoValor::Inteiro},
    {.Alias = "Empresas", .Caption = "Empresas", .Dicionario = "CodigoEmpresa", .ConsultMultSelect = true,
     .Tipo = pl::TnTipoValor::Intervalo, .ExprRequired = "VAZIO(CODIGOGRUPOPROC)",
     .ExprEnabled = "VAZIO(CODIGOGRUPOPROC)"},
    {.Alias = "pCodigoEstab", .Dicionario = "CODIGOESTAB", .ExprEnabled = "IGUAL(VERSAOPONTO, 3)",
     .ExprClear = "DIFERENTE(VERSAOPONTO, 3)"},
    {.Alias = "EmpresasVigilo", .Caption = "Empresas Outro Ponto", .Tipo = pl::TnTipoValor::Inteiro,
     .ExprEnabled = "DIFERENTE(VERSAOPONTO, 3)"},
    {.Alias = "MascOrganograma", .Caption = "Máscara Organograma", .ExprEnabled = "DIFERENTE(VERSAOPONTO, 3)"},
    {.Alias = "NumeroCracha", .Caption = "Número Cracha", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Código do Funcionário=1;Chapeira do Funcionário=2", .Value = "1"},
    {.Alias = "PastaArq", .Caption = "Pasta Geração Arquivos", .Dicionario = "DICDIRETORIO"},
    {.Alias = "CodigoTurmaEscala", .Caption = "Turma Escala", .Dicionario = "DICINTEIRO2", .Value = "1",
     .ExprRequired = "DIFERENTE(VERSAOPONTO, 3)", .ExprEnabled = "DIFERENTE(VERSAOPONTO, 3)"},
    {.Alias = "TurnoFunc", .Caption = "Turno", .Dicionario = "DICINTEIRO2", .Value = "1",
     .ExprRequired = "DIFERENTE(VERSAOPONTO, 3)", .ExprEnabled = "DIFERENTE(VERSAOPONTO, 3)"},
    {.Alias = "CentroCusto", .Caption = "Centro Custo", .Tipo = pl::TnTipoValor::Inteiro,
     .ExprEnabled = "DIFERENTE(VERSAOPONTO, 3)"},
    {.Alias = "NaturezaDespesa", .Caption = "Natureza Despesa", .Dicionario = "DICINTEIRO2",
     .ExprEnabled = "DIFERENTE(VERSAOPONTO, 3)"},
    {.Alias = "Apuracao", .Caption = "Apuração", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Normal, marcações de freqüência e/ou refeitório.=N;Não Marca Ponto. Nunca efetua "
                       "marcações.=M;Refeitório. Efetua somente marcações de refeitório.=R",
     .Value = "N", .ExprEnabled = "DIFERENTE(VERSAOPONTO, 3)"},
    {.Alias = "EliminarMarcacoes", .Caption = "Eliminar Marcações", .Tipo = pl::TnTipoValor::Inteiro,
     .ExprEnabled = "DIFERENTE(VERSAOPONTO, 3)"},
    {.Alias = "Interjornada", .Caption = "Interjornada", .Hint = "Tipo Interjornada",
     .ExprEnabled = "DIFERENTE(VERSAOPONTO, 3)"},
};

void TnmoxDPExportVigilo::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "08 Utilitários\\060 Integração Sistemas Ponto";
  a.SetCaption("Exportação Ponto");
  a.MenuIndex = 10;
}

std::span<const pl::ParamItemDef> TnmoxDPExportVigilo::FormParams() const { return Form; }

void TnmoxDPExportVigilo::DepoisConfigurar(pl::TnFrmVisual& form) {
  SetMsgTreeExibir(true);
  pl::TnDMDovodOroza::DepoisConfigurar(form);
  if (!FPastaArq.empty()) SetControlValues("PastaArq", FPastaArq);
}

void TnmoxDPExportVigilo::Refresh() {
  pl::TnDMDovodOroza::Refresh();
  if (pl::Trim(Param("CodigoGrupoProc")).empty())
    SetControlValues("Empresas", pl::PegarValorExternalVar("gCodigoEmpresa"));
  else
    SetControlValues("Empresas", "");
}

void TnmoxDPExportVigilo::ValidarDado() {
  pl::TnDMDovodOroza::ValidarDado();
  const std::string ini = pl::Trim(Param("DataInicial")), fim = pl::Trim(Param("DataFinal"));
  if (!ini.empty() && !fim.empty() && Item("DataInicial").GetAsDate() > Item("DataFinal").GetAsDate())
    throw pl::EnParam(Item("DataFinal"), "Data final não pode ser menor que a data inicial!");
  if (ini.empty()) throw pl::EnParam(Item("DataInicial"), "Data Inicial não pode ser vazia!");
  if (pl::Trim(Param("PastaArq")).empty())
    throw pl::EnParam(Item("PastaArq"), "Favor Informar a Pasta de Geração do Arquivo!");
}

bool TnmoxDPExportVigilo::EhExportacaoPadrao() { return pl::Trim(Param("VersaoPonto")) == "3"; }

void TnmoxDPExportVigilo::Executar() {
  pl::TnDMDovodOroza::Executar();
  DoProcess();
}

void TnmoxDPExportVigilo::DoProcess() {
  if (EhExportacaoPadrao()) {
    SetControlValues("QuemExportar", "1");
    ExportacaoPadrao();
    return;
  }
  const std::string quem = Param("QuemExportar");
  const bool funcs = quem.find('1') != std::string::npos;
  const bool afasts = quem.find('2') != std::string::npos || quem.find('4') != std::string::npos;
  if (!funcs && !afasts) {
    MsgTree(pl::ntMsgAviso, "Selecione pelo menos uma das opções do Exportar!");
    return;
  }
  const std::string pasta = pl::Trim(Param("PastaArq"));
  FPastaArq = pasta;
  const std::string arquivo = pl::IncluirBarraFinal(pasta) + "TExPonto.txt";
  const bool versao115 = pl::Trim(Param("VersaoPonto")) == "2";
  const std::string dIni = pl::DataParaSQL(Item("DataInicial").GetAsDate());
  const std::string dFim = pl::Trim(Param("DataFinal")).empty() ? dIni : pl::DataParaSQL(Item("DataFinal").GetAsDate());
  const std::string empresas =
      pl::EmpresasGrupoCalculo(pl::StrToIntDef(pl::Trim(Param("CodigoGrupoProc")), 0), pl::Trim(Param("Empresas")));
  auto filtro = [&](const char* col) {
    return empresas.empty() ? std::string() : " AND " + pl::FilterInterval(col, empresas, pl::tiNumeric, 0, false);
  };
  std::string mascara = pl::Trim(Param("MascOrganograma"));
  std::erase(mascara, '.');
  const std::size_t larguraMasc = mascara.size();
  auto organograma = [&](pl::TField* f) {
    std::string o = f->IsNull() ? std::string() : f->AsString();
    std::erase(o, '.');
    if (o.size() < larguraMasc) o += std::string(larguraMasc - o.size(), '0');
    if (o.size() < 22) o += std::string(22 - o.size(), ' ');
    return o;
  };
  const std::string pEmpVigilo = pl::Trim(Param("EmpresasVigilo"));
  const std::string turma = Zeros(pl::StrToIntDef(pl::Trim(Param("CodigoTurmaEscala")), 0), 1);
  const std::string turno = Zeros(pl::StrToIntDef(pl::Trim(Param("TurnoFunc")), 0), 1);
  const std::string centro = Zeros(pl::StrToIntDef(pl::Trim(Param("CentroCusto")), 0), 8);
  const std::string natureza = pl::Trim(Param("NaturezaDespesa"));
  const bool porChapeira = pl::Trim(Param("NumeroCracha")) == "2";

  std::string conteudo = "00;HR-COLABORADORES;\r\n";
  std::string semTipo, semSit, atual;
  try {
    if (funcs) {
      auto ds = pl::ExecutarSQL(
          "SELECT F.CODIGOEMPRESA, F.CODIGOFUNCCONTR, P.NOMEFUNC, P.APELIDOFUNC, F.DATAADM, F.CODIGOSIT,"
          " F.TIPOVINCULO, F.CODIGOTIPOCONTR, P.SEXO, P.DATANASC, SUBSTRING(C.NUMEROCTPS FROM 1 FOR 8) AS NUMEROCTPS,"
          " C.SERIECTPS, C.SIGLAESTADOCTPS, P.PISFUNC, F.PERPGTO, F.EMITECARTAO, FS.CODIGOSIND, F.CHAPEIRA,"
          " P.DEFFISICA, FE.CODIGOESCALA, FCG.CODIGOCARGO, FSA.CODIGOMOTIVO, FL.CODIGOESTAB, FL.CLASSIFORGAN,"
          " FL.TIPOADMRAIS, COALESCE(R.CODIGOTIPOCONTROUT, 0) AS CODIGOTIPOCONTROUT, T.DESCRTIPOCONTR,"
          " FSA.TIPOSALARIO"
          " FROM FUNCCONTRATO F JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = F.CODIGOFUNCPESSOA"
          " JOIN FUNCSINDICATO FS ON FS.CODIGOEMPRESA = F.CODIGOEMPRESA AND FS.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR"
          " AND FS.DATAINICIAL = (SELECT MAX(FS2.DATAINICIAL) FROM FUNCSINDICATO FS2 WHERE"
          " FS2.CODIGOEMPRESA = F.CODIGOEMPRESA AND FS2.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR AND FS2.DATAINICIAL <= " +
          dFim +
          ")"
          " LEFT JOIN FUNCCTPS C ON C.CODIGOEMPRESA = F.CODIGOEMPRESA AND C.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR"
          " AND C.DATAINICIAL = (SELECT MAX(C2.DATAINICIAL) FROM FUNCCTPS C2 WHERE C2.CODIGOEMPRESA = F.CODIGOEMPRESA"
          " AND C2.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR)"
          " JOIN FUNCCARGO FCG ON FCG.CODIGOEMPRESA = F.CODIGOEMPRESA AND FCG.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR"
          " AND FCG.DATAINICIAL = F.DATAADM"
          " JOIN FUNCESCALA FE ON FE.CODIGOEMPRESA = F.CODIGOEMPRESA AND FE.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR"
          " AND FE.DATAINICIAL = F.DATAADM"
          " JOIN FUNCSALARIO FSA ON FSA.CODIGOEMPRESA = F.CODIGOEMPRESA AND FSA.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR"
          " AND FSA.DATAINICIAL = F.DATAADM AND FSA.SEQ = (SELECT MIN(FSA2.SEQ) FROM FUNCSALARIO FSA2 WHERE"
          " FSA2.CODIGOEMPRESA = F.CODIGOEMPRESA AND FSA2.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR AND"
          " FSA2.DATAINICIAL = F.DATAADM)"
          " JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = F.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR"
          " AND FL.DATATRANSF = F.DATAADM"
          " JOIN TIPOCONTRATO T ON T.CODIGOTIPOCONTR = F.CODIGOTIPOCONTR"
          " LEFT JOIN TIPOCONTRRELAC R ON R.CODIGOTIPOCONTR = F.CODIGOTIPOCONTR AND R.EXPORTARTIPOCONTR = '1'"
          " WHERE F.DATAADM BETWEEN " + dIni + " AND " + dFim +
          (pl::Trim(Param("Demitido")) == "1" ? std::string() : std::string(" AND F.DATADEM IS NULL")) +
          filtro("F.CODIGOEMPRESA") + " ORDER BY F.CODIGOEMPRESA, F.CODIGOFUNCCONTR");
      std::string e;
      for (ds->First(); !ds->Eof(); ds->Next()) {
        auto c = [&](const char* n) { return ds->FieldByName(n); };
        if (e.empty()) e = Zeros(pEmpVigilo.empty() ? c("CODIGOEMPRESA")->AsInteger() : pl::StrToIntDef(pEmpVigilo, 0), 4);
        atual = "Empresa " + c("CODIGOEMPRESA")->AsString() + ", funcionário " + c("CODIGOFUNCCONTR")->AsString();
        if (c("CODIGOTIPOCONTROUT")->AsInteger() == 0) {
          const std::string chave = c("CODIGOTIPOCONTR")->AsString() + "-";
          if (semTipo.find(chave) == std::string::npos)
            semTipo += (semTipo.empty() ? "" : "\r") + chave + c("DESCRTIPOCONTR")->AsString() + ";";
          continue;
        }
        const std::string contrato = Num(c("CODIGOFUNCCONTR"), 9);
        const std::string contratoTrim = pl::Trim(c("CODIGOFUNCCONTR")->AsString());
        Registro r;
        r << "01" << e << contrato << pl::Copy(c("NOMEFUNC")->AsString(), 1, 40)
          << pl::Copy(c("APELIDOFUNC")->AsString(), 1, 15) << Data(c("DATAADM")) << Num(c("TIPOADMRAIS"), 1)
          << Num(c("CODIGOSIT"), 3) << Num(c("CODIGOCARGO"), 9) << Num(c("CODIGOESCALA"), 4) << turma << turno
          << Num(c("CODIGOESTAB"), 3) << organograma(c("CLASSIFORGAN")) << centro << natureza
          << Zeros(pl::StrToIntDef(pl::Trim(c("TIPOVINCULO")->AsString()), 0), 2) << Num(c("CODIGOTIPOCONTROUT"), 1);
        static const char* const kSalario[] = {"", "1", "4", "1", "3", "2", "5"};
        const int tipoSal = c("TIPOSALARIO")->IsNull() ? 0 : c("TIPOSALARIO")->AsInteger();
        if (tipoSal >= 1 && tipoSal <= 6) r << kSalario[tipoSal];
        r << (pl::Trim(c("SEXO")->AsString()) == "2" ? "F" : "M");
        if (versao115) r << (pl::Trim(c("DEFFISICA")->AsString()) == "1" ? "S" : "N") << "N";
        r << Data(c("DATANASC")) << Zeros(std::stoll(Inteiro(c("NUMEROCTPS")->AsString())), 6)
          << Zeros(std::stoll(Inteiro(c("SERIECTPS")->AsString())), 4) << pl::Trim(c("SIGLAESTADOCTPS")->AsString())
          << pl::Trim(pl::LimparStrToInteger(c("PISFUNC")->AsString())) << Num(c("CODIGOSIND"), 3);
        const int per = c("PERPGTO")->IsNull() ? 0 : c("PERPGTO")->AsInteger();
        if (per == 1) r << "M";
        if (per == 2) r << "Q";
        if (per == 3) r << "S";
        r << (c("EMITECARTAO")->IsNull() || c("EMITECARTAO")->AsInteger() == 0 ? "N" : "S");
        const std::string chapeira = pl::Trim(c("CHAPEIRA")->AsString());
        r << (porChapeira && !chapeira.empty() ? chapeira : contratoTrim) << "1" << contratoTrim
          << pl::Trim(Param("Apuracao")) << Zeros(pl::StrToIntDef(pl::Trim(Param("EliminarMarcacoes")), 0), 1)
          << "000" << pl::Trim(Param("Interjornada")) << "S";
        conteudo += r.texto + "\r\n";
        const std::string k = e + ";" + contrato + ";" + Data(c("DATAADM")) + ";";
        conteudo += "03;" + k + Num(c("CODIGOMOTIVO"), 3) + ";" + Num(c("CODIGOCARGO"), 5) + ";\r\n";
        conteudo += "04;" + k + Num(c("CODIGOESCALA"), 3) + ";" + turma + ";\r\n";
        conteudo += "05;" + k + e + ";" + Num(c("CODIGOESTAB"), 3) + ";" + organograma(c("CLASSIFORGAN")) + ";" +
                    centro + ";" + natureza + ";" + contrato + ";\r\n";
        conteudo += "06;" + k + organograma(c("CLASSIFORGAN")) + ";\r\n";
      }
    }
    if (afasts) {
      atual.clear();
      const std::string periodo = pl::Trim(Param("AfastTermino")) == "2" ? "A.DATATERMINO" : "A.DATAAFAST";
      auto ds = pl::ExecutarSQL(
          "SELECT A.CODIGOEMPRESA, A.CODIGOFUNCCONTR, A.DATAAFAST, A.HORAAFAST, A.CODIGOSIT, A.QTDEHORAFALTA,"
          " A.DATATERMINO, A.HORATERMINO, A.DATAPREVTERMINO, A.EXAMERETORNO, S.DESCRSIT,"
          " COALESCE(R.CODIGOSITOUTRO, 0) AS CODIGOSITOUTRO"
          " FROM AFASTAMENTO A JOIN SITUACAO S ON S.CODIGOSIT = A.CODIGOSIT"
          " LEFT JOIN SITUACAORELAC R ON R.CODIGOSIT = A.CODIGOSIT AND R.EXPORTARSIT = '1'"
          " WHERE " + periodo + " BETWEEN " + dIni + " AND " + dFim +
          (quem.find('2') != std::string::npos ? std::string() : std::string(" AND S.TIPOSIT IN ('02', '07')")) +
          filtro("A.CODIGOEMPRESA") + " ORDER BY A.CODIGOEMPRESA, A.CODIGOFUNCCONTR");
      std::string e;
      for (ds->First(); !ds->Eof(); ds->Next()) {
        auto c = [&](const char* n) { return ds->FieldByName(n); };
        if (e.empty()) e = Zeros(pEmpVigilo.empty() ? c("CODIGOEMPRESA")->AsInteger() : pl::StrToIntDef(pEmpVigilo, 0), 4);
        atual = "Empresa " + c("CODIGOEMPRESA")->AsString() + ", funcionário " + c("CODIGOFUNCCONTR")->AsString();
        if (c("CODIGOSITOUTRO")->AsInteger() == 0) {
          const std::string chave = c("CODIGOSIT")->AsString() + "-";
          if (semSit.find(chave) == std::string::npos)
            semSit += (semSit.empty() ? "" : "\r") + chave + c("DESCRSIT")->AsString() + ";";
          continue;
        }
        Registro r;
        r << "02" << e << Num(c("CODIGOFUNCCONTR"), 9) << Data(c("DATAAFAST")) << Hora(c("HORAAFAST"))
          << Num(c("CODIGOSITOUTRO"), 3) << pl::Trim(c("QTDEHORAFALTA")->AsString()) << Data(c("DATATERMINO"))
          << Hora(c("HORATERMINO")) << Data(c("DATAPREVTERMINO"))
          << (c("EXAMERETORNO")->IsNull() || pl::StrToIntDef(pl::Trim(c("EXAMERETORNO")->AsString()), 0) == 0 ? "N"
                                                                                                               : "S")
          << "0" << "0";
        conteudo += r.texto + "\r\n";
      }
    }
    // Named only once complete: a failure leaves an earlier file as it was.
    pl::GravarConteudoEmArquivo(arquivo, pl::Utf8ToCp1252(conteudo));
  } catch (const std::exception& ex) {
    MsgTree(pl::ntMsgErro, std::string("Processo concluído com falha: ") + (atual.empty() ? "" : atual + ": ") +
                               ex.what());
    return;
  }
  MsgTree(pl::ntMsgConfirmacao, arquivo);
  if (!semTipo.empty())
    pl::nMessageDlg("Exportação Outros Pontos Eletrônicos\r\n\r\nNão foi encontrado um tipo de contrato relacionado "
                    "nos Funcionários, para os seguintes contratos:\r" +
                        semTipo + "\rObs.: Os demais tipos de contratos foram gerados. Verifique e processe novamente.",
                    pl::mtInformation, {"ok"});
  if (!semSit.empty())
    pl::nMessageDlg("Exportação Outros Pontos Eletrônicos\r\n\r\nNão foi encontrado uma situação relacionada nos "
                    "Afastamentos, para as seguintes situações:\r" +
                        semSit + "\rObs.: As demais situações foram geradas. Verifique e processe novamente.",
                    pl::mtInformation, {"ok"});
}

namespace {

// The dictionary entries of the standard layout's columns: the kind of
// value and, for integers, the digits of the field.
const pl::TnDicionarioDados& DicionarioPadrao() {
  static const pl::TnDicionarioDados dic = [] {
    pl::TnDicionarioDados d;
    auto def = [&](const char* nome, pl::TnTipoValor tipo, int tamanho = 0, const char* opcoes = "") {
      pl::TnDefinicaoCampo c;
      c.Nome = nome;
      c.Tipo = tipo;
      c.Tamanho = tamanho;
      c.Opcoes = opcoes;
      d.Registrar(c);
    };
    using T = pl::TnTipoValor;
    for (const char* n : {"NOMEFUNC", "ENDERECOFUNC", "BAIRROFUNC", "CEPFUNC", "CIDADERESIDENCIA", "SIGLAESTADO",
                          "FONE", "CELULAR", "ENDERELETR", "NATURALIDADE", "NUMEROCTPS", "PISFUNC", "CPFFUNC",
                          "NUMERORG", "DESCORGAOEMISSORRG", "INSCRFEDERAL", "DESCRCARGO", "NOMEPAI", "NOMEMAE",
                          "DESCRLOCALCTB", "SEXO", "CODIGOESTAB", "CLASSIFORGAN", "CHAPEIRA"})
      def(n, T::Texto);
    for (const char* n : {"DATANASC", "EMISSRG", "DATAADM", "DATADEM"}) def(n, T::Data);
    def("CODIGOFUNCCONTR", T::Inteiro, 7);
    def("CODIGOEMPRESA", T::Inteiro, 5);
    def("CODIGOHORARIO", T::Inteiro, 4);
    def("CODIGOLOCALCTB", T::Inteiro, 5);
    def("NACIONALIDADE", T::Inteiro, 2,
        "Brasileira=10;Naturalizado Brasileiro=20;Argentina=21;Boliviana=22;Chilena=23;Paraguaia=24;Uruguaia=25;"
        "Venezuelana=26;Colombiana=27;Peruana=28;Equatoriana=29;Alemã=30;Belga=31;Britânica=32;Canadense=34;"
        "Espanhola=35;Norte-Americana=36;Francesa=37;Suíça=38;Italiana=39;Haitiana=40;Japonesa=41;Chinesa=42;"
        "Coreana=43;Russa=44;Portuguesa=45;Paquistanesa=46;Indiana=47;Outras Latino-Americanas=48;"
        "Outras Asiáticas=49;Outras Nacionalidades=50;Outras Européias=51;Angolana=60;Congolesa=61;"
        "Sul-Africana=62;Outras Africanas=70");
    return d;
  }();
  return dic;
}

// The columns of the standard layout, in the file's order (a repeated name
// keeps its dictionary entry).
constexpr const char* kColunasPadrao[35] = {
    "CODIGOFUNCCONTR", "NOMEFUNC",       "ENDERECOFUNC",   "BAIRROFUNC",    "CEPFUNC",
    "CIDADERESIDENCIA", "SIGLAESTADO",   "FONE",           "CELULAR",       "ENDERELETR",
    "DATANASC",        "NATURALIDADE",   "NUMEROCTPS",     "PISFUNC",       "CPFFUNC",
    "NUMERORG",        "DESCORGAOEMISSORRG", "EMISSRG",    "CODIGOEMPRESA", "INSCRFEDERAL",
    "CODIGOHORARIO",   "DESCRCARGO",     "DATAADM",        "DATADEM",       "NOMEPAI",
    "NOMEMAE",         "DATANASC",       "NACIONALIDADE",  "CODIGOLOCALCTB", "DESCRLOCALCTB",
    "SEXO",            "CODIGOESTAB",    "CLASSIFORGAN",   "CLASSIFORGAN",  "CHAPEIRA"};

std::string SoDigitos(std::string_view s) {
  std::string r;
  for (char c : s)
    if (c >= '0' && c <= '9') r += c;
  return r;
}

}  // namespace

// The standard layout: one fixed-width line per employee, each column
// formatted by its dictionary entry.
void TnmoxDPExportVigilo::ExportacaoPadrao() {
  const std::string pasta = pl::Trim(Param("PastaArq"));
  FPastaArq = pasta;
  const std::string arquivo = pl::IncluirBarraFinal(pasta) + "TExPonto.txt";
  const std::string dIni = pl::DataParaSQL(Item("DataInicial").GetAsDate());
  const std::string dFim = pl::Trim(Param("DataFinal")).empty() ? dIni : pl::DataParaSQL(Item("DataFinal").GetAsDate());
  const std::string empresas =
      pl::EmpresasGrupoCalculo(pl::StrToIntDef(pl::Trim(Param("CodigoGrupoProc")), 0), pl::Trim(Param("Empresas")));
  const std::string estabs = pl::Trim(Param("pCodigoEstab"));
  const bool porChapeira = pl::Trim(Param("NumeroCracha")) == "2";
  const std::string admissao =
      "X.TIPOTRANSF = 1 AND X.TIPOADMRAIS IN (1, 2, 3, 4, 5, 7, 9, 10, 11, 12) AND X.TIPOADMCAGED IN (10, 20, 25, 35, "
      "70)";
  std::string sql =
      "SELECT FC.CODIGOFUNCCONTR, FP.NOMEFUNC,"
      " CAST(SUBSTRING(TRIM(TL.DESCRTIPOLOGR || ' ' || COALESCE(FP.ENDERECO, '') || ' ' ||"
      " COALESCE(FP.NUMEROENDER, '')) FROM 1 FOR 46) AS VARCHAR(46)) AS ENDERECOFUNC,"
      " FP.BAIRRO AS BAIRROFUNC, FP.CEP AS CEPFUNC, MR.NOMEMUNIC AS CIDADERESIDENCIA, FP.SIGLAESTADO,"
      " CAST(SUBSTRING(COALESCE(FP.DDDFONE, '') || COALESCE(FP.NUMEROFONE, '') FROM 1 FOR 13) AS VARCHAR(13)) AS FONE,"
      " CAST(SUBSTRING(COALESCE(FP.DDDCELULAR, '') || COALESCE(FP.NUMEROCELULAR, '') FROM 1 FOR 13) AS VARCHAR(13))"
      " AS CELULAR,"
      " FP.ENDERELETR, FP.DATANASC, MN.NOMEMUNIC AS NATURALIDADE,"
      " CAST(SUBSTRING(CT.NUMEROCTPS FROM 1 FOR 8) AS VARCHAR(8)) AS NUMEROCTPS, FP.PISFUNC, FP.CPFFUNC,"
      " CAST(SUBSTRING(FP.NUMERORG FROM 1 FOR 20) AS VARCHAR(20)) AS NUMERORG,"
      " CAST(SUBSTRING(COALESCE(OE.SIGLAORGAOEMISSOR, '') || COALESCE(FP.SIGLAESTADORG, '') FROM 1 FOR 21) AS"
      " VARCHAR(21)) AS DESCORGAOEMISSORRG,"
      " FP.EMISSRG, FC.CODIGOEMPRESA, E.INSCRFEDERAL, FE.CODIGOESCALA AS CODIGOHORARIO, CG.DESCRCARGO, FC.DATAADM,"
      " FC.DATADEM, DPAI.NOMEDEPEND AS NOMEPAI, DMAE.NOMEDEPEND AS NOMEMAE, FP.DATANASC, FP.NACIONALIDADE,"
      " FLC.CODIGOLOCALCTB, LC.DESCRLOCALCTB,"
      " CAST(CASE WHEN FP.SEXO = '1' THEN 'Masculino' ELSE 'Feminino' END AS VARCHAR(9)) AS SEXO,"
      " CAST(FL.CODIGOESTAB AS VARCHAR(5)) AS CODIGOESTAB,"
      " CAST(SUBSTRING(FL.CLASSIFORGAN FROM 1 FOR 20) AS VARCHAR(20)) AS CLASSIFORGAN,"
      " CAST(SUBSTRING(O.DESCRORGAN FROM 1 FOR 30) AS VARCHAR(30)) AS CLASSIFORGAN, FC.CHAPEIRA"
      " FROM FUNCCONTRATO FC"
      " JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR"
      " AND FL.DATATRANSF = (SELECT MAX(X.DATATRANSF) FROM FUNCLOCAL X WHERE X.CODIGOEMPRESA = FC.CODIGOEMPRESA"
      " AND X.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND " + admissao + " AND X.DATATRANSF BETWEEN " + dIni + " AND " +
      dFim + ")"
      " JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA"
      " JOIN TIPOLOGRADOURO TL ON TL.CODIGOTIPOLOGR = FP.CODIGOTIPOLOGR"
      " JOIN MUNICIPIO MR ON MR.SIGLAESTADO = FP.SIGLAESTADO AND MR.CODIGOMUNIC = FP.CODIGOMUNIC"
      " JOIN MUNICIPIO MN ON MN.SIGLAESTADO = FP.SIGLAESTADONASC AND MN.CODIGOMUNIC = FP.CODIGOMUNICNASC"
      " JOIN ESTAB E ON E.CODIGOEMPRESA = FC.CODIGOEMPRESA AND E.CODIGOESTAB = FL.CODIGOESTAB"
      " JOIN ORGANOGRAMA O ON O.CODIGOEMPRESA = FC.CODIGOEMPRESA AND O.CODIGOESTAB = FL.CODIGOESTAB"
      " AND O.CLASSIFORGAN = FL.CLASSIFORGAN"
      " JOIN FUNCLOCALCTB FLC ON FLC.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FLC.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR"
      " AND FLC.DATAOPCAO = (SELECT MAX(X.DATAOPCAO) FROM FUNCLOCALCTB X WHERE X.CODIGOEMPRESA = FC.CODIGOEMPRESA"
      " AND X.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND X.DATAOPCAO <= " + dFim + ")"
      " JOIN LOCALCONTABIL LC ON LC.CODIGOEMPRESA = FC.CODIGOEMPRESA AND LC.CODIGOLOCALCTB = FLC.CODIGOLOCALCTB"
      " JOIN FUNCESCALA FE ON FE.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FE.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR"
      " AND FE.DATAINICIAL = (SELECT MAX(X.DATAINICIAL) FROM FUNCESCALA X WHERE X.CODIGOEMPRESA = FC.CODIGOEMPRESA"
      " AND X.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND X.DATAINICIAL <= " + dFim + ")"
      " JOIN FUNCCARGO FCG ON FCG.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FCG.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR"
      " AND FCG.DATAINICIAL = (SELECT MAX(X.DATAINICIAL) FROM FUNCCARGO X WHERE X.CODIGOEMPRESA = FC.CODIGOEMPRESA"
      " AND X.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND X.DATAINICIAL <= " + dFim + ")"
      " JOIN CARGO CG ON CG.CODIGOCARGO = FCG.CODIGOCARGO"
      " LEFT JOIN FUNCCTPS CT ON CT.CODIGOEMPRESA = FC.CODIGOEMPRESA AND CT.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR"
      " AND CT.DATAINICIAL = (SELECT MAX(X.DATAINICIAL) FROM FUNCCTPS X WHERE X.CODIGOEMPRESA = FC.CODIGOEMPRESA"
      " AND X.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR)"
      " LEFT JOIN DEPENDENTE DPAI ON DPAI.CODIGOEMPRESA = FC.CODIGOEMPRESA AND DPAI.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR"
      " AND DPAI.CODIGODEPEND = (SELECT MIN(X.CODIGODEPEND) FROM DEPENDENTE X WHERE X.CODIGOEMPRESA = FC.CODIGOEMPRESA"
      " AND X.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND X.PARENTESCO = 3 AND X.SEXO = '1')"
      " LEFT JOIN DEPENDENTE DMAE ON DMAE.CODIGOEMPRESA = FC.CODIGOEMPRESA AND DMAE.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR"
      " AND DMAE.CODIGODEPEND = (SELECT MIN(X.CODIGODEPEND) FROM DEPENDENTE X WHERE X.CODIGOEMPRESA = FC.CODIGOEMPRESA"
      " AND X.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND X.PARENTESCO = 3 AND X.SEXO = '2')"
      " LEFT JOIN ORGAOEMISSOR OE ON OE.CODIGOORGAOEMISSOR = FP.CODIGOORGAOEMISSORRG"
      " WHERE 1 = 1";
  if (pl::Trim(Param("Demitido")) != "1") sql += " AND FC.DATADEM IS NULL";
  if (!empresas.empty()) sql += " AND " + pl::FilterInterval("FC.CODIGOEMPRESA", empresas, pl::tiNumeric, 0, false);
  if (!estabs.empty()) sql += " AND " + pl::FilterInterval("FL.CODIGOESTAB", estabs, pl::tiNumeric, 0, false);
  sql += " ORDER BY FP.NOMEFUNC, FC.CODIGOFUNCCONTR";

  std::string conteudo, atual;
  try {
    auto ds = pl::ExecutarSQL(sql);
    const pl::TnDicionarioDados& dic = DicionarioPadrao();
    // The dataset's field of each column, by position (a repeated name is
    // a renamed copy).
    std::vector<pl::TField*> campos;
    for (int i = 0; i < 35; ++i) campos.push_back(ds->Fields(i));
    // Each column's dictionary entry, looked up once rather than per row.
    std::vector<const pl::TnDefinicaoCampo*> defs;
    for (int i = 0; i < 35; ++i) defs.push_back(dic.Buscar(kColunasPadrao[i]));
    for (ds->First(); !ds->Eof(); ds->Next()) {
      atual = "Empresa " + ds->FieldByName("CODIGOEMPRESA")->AsString() + ", funcionário " +
              ds->FieldByName("CODIGOFUNCCONTR")->AsString();
      for (int i = 0; i < 35; ++i) {
        const int col = i + 1;
        pl::TField* f = campos[i];
        const pl::TnDefinicaoCampo* def = defs[static_cast<std::size_t>(i)];
        std::string v;
        if (!f->IsNull()) {
          if (def && def->Tipo == pl::TnTipoValor::Data)
            v = pl::FormatDateTime("dd/mm/yyyy", f->AsDateTime());
          else
            v = pl::Trim(f->AsString());
        }
        if (col == 6) v = pl::LimparAcentuacao(v);
        if (col == 1 && porChapeira) {
          pl::TField* ch = ds->FieldByName("CHAPEIRA");
          v = ch->IsNull() ? std::string() : pl::Trim(ch->AsString());
        }
        if (col == 8 && !v.empty() && v[0] != '0') v = "0" + v;
        if (col == 22) v = pl::PreencherDireita(v, 99);
        if (col == 28) {
          std::string nome;
          for (const pl::TnOpcaoParam& o : pl::LerOpcoes(def->Opcoes))
            if (o.Valor == v) nome = o.Caption;
          v = nome;
        }
        const int w = f->Size();
        switch (def ? def->Tipo : pl::TnTipoValor::Texto) {
          case pl::TnTipoValor::Texto:
            if (col == 5)
              v = pl::PreencherDireita(SoDigitos(v), 8);
            else if (col == 32)
              v = pl::PreencherEsquerda(v, w, "0");
            else if (col != 22)
              v = pl::PreencherDireita(v, w);
            break;
          case pl::TnTipoValor::Inteiro:
            if (col == 28) {
              v = pl::PreencherDireita(v, 30);
            } else {
              if (static_cast<int>(v.size()) > def->Tamanho)
                throw pl::Exception("o campo " + std::string(kColunasPadrao[i]) + " (" + v + ") tem mais de " +
                                    std::to_string(def->Tamanho) + " dígitos");
              v = pl::PreencherEsquerda(v, def->Tamanho, "0");
            }
            break;
          case pl::TnTipoValor::Data:
            v = pl::PreencherDireita(v, 10);
            break;
          default:
            break;
        }
        conteudo += v;
      }
      conteudo += "\r\n";
    }
    // Named only once complete: a failure leaves an earlier file as it was.
    pl::GravarConteudoEmArquivo(arquivo, pl::Utf8ToCp1252(conteudo));
  } catch (const std::exception& ex) {
    MsgTree(pl::ntMsgErro, std::string("Processo concluído com falha: ") + (atual.empty() ? "" : atual + ": ") +
                               ex.what());
    return;
  }
  MsgTree(pl::ntMsgConfirmacao, arquivo);
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnmoxDPExportVigilo);
