/*
 * Reads a NIS return file of fixed-position lines, lists its errors and, if the user agrees,
 * stores the new PIS numbers. LerRetornoNis matches the file to the database's establishments and
 * workers, filling the listing, resultados_ and dataCadPis_. ImportarPisRetorno works from those
 * members, so it must come second; it updates FUNCPESSOA and adds the results to the same listing.
 * The report comes last because it prints the tables both have filled.
 */
#include "staffdesk/portal/nMoxDPRetornoNIS.h"

#include <filesystem>
#include <fstream>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ui/Dialogos.h"

namespace staffdesk {

namespace {

const pl::ParamItemDef kParams[] = {
    {.Alias = "pCodigoEmpresa", .Dicionario = "CodigoEmpresa", .ConsultMultSelect = true,
     .Hint = "Informar o nome da Empresa", .Requerid = true},
    {.Alias = "PastaArq", .Caption = "Diretório/Arquivo", .Dicionario = "DICARQUIVOABRIR",
     .Hint = "Informar o caminho do arquivo", .Requerid = true},
};

// The digits of the text into the "9" positions of the mask.
std::string Mascara(const std::string& texto, const std::string& mascara) {
  // Extra digits are dropped, and when they run out the text stops at the next "9". With
  // "999.99999.99.9", "12345678901" gives "123.45678.90.1" and "1234" gives "123.4".
  const std::string d = pl::LimparStrToInteger(texto);
  std::string r;
  std::size_t i = 0;
  for (char m : mascara) {
    if (m == '9') {
      if (i >= d.size()) break;
      r += d[i++];
    } else {
      r += m;
    }
  }
  return r;
}

std::string Parte(const std::string& linha, std::size_t pos1, std::size_t n) {
  // Positions count from 1, as in a record layout. A line that is too short gives a shorter or
  // empty piece, where substr alone would throw for a start beyond the end.
  return pos1 - 1 < linha.size() ? linha.substr(pos1 - 1, n) : std::string();
}

bool DataValida(const std::string& t) {
  int d = 0, m = 0, a = 0;
  pl::TDateTime x = 0;
  // Reads day, month and year at the fixed places of "dd/mm/yyyy" and lets the calendar decide, so
  // "31/02/2024" fails. The separators themselves are not compared.
  return t.size() == 10 && pl::TryStrToInt(t.substr(0, 2), d) && pl::TryStrToInt(t.substr(3, 2), m) &&
         pl::TryStrToInt(t.substr(6, 4), a) && pl::TryEncodeDate(a, m, d, x);
}

// Return codes whose line is kept as a result. 1419 is among them, although ImportarPisRetorno
// only lists it and does not store its number.
bool ComNis(const std::string& r) { return r == "1306" || r == "1307" || r == "1404" || r == "1419"; }

}  // namespace

void TnMoxDPRetornoNIS::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "110 Arquivos\\35 Cadastramento NIS";
  a.SetCaption("Arquivo Retorno");
  a.MenuIndex = 10;
}

std::span<const pl::ParamItemDef> TnMoxDPRetornoNIS::FormParams() const { return kParams; }

void TnMoxDPRetornoNIS::DepoisConfigurar(pl::TnFrmVisual& form) {
  pl::TnDMDovodOrozaTab::DepoisConfigurar(form);
  CriarTab("Correção ( &2 )");
  CriarTab("Relatório ( &3 )");
  SetTemAlteracao(false);
}

void TnMoxDPRetornoNIS::Executar() {
  pl::TnDMDovodOrozaTab::Executar();
  // The condition is needed without a leading AND, because LerRetornoNis puts WHERE in front of
  // it. Both its queries use the alias E for the table with CODIGOEMPRESA.
  const std::string condicao = pl::FilterInterval("E.CODIGOEMPRESA", Param("pCodigoEmpresa"), pl::tiNumeric, 0, false);
  const std::string arquivo = Param("PastaArq");
  if (!std::filesystem::is_regular_file(arquivo)) throw pl::Exception("Diretório Invalido");
  LerRetornoNis(arquivo, condicao);
  ImportarPisRetorno();
  // The report "nmoxRRRetornoNIS": the listing's three tables and the file.
  ExecutarRelatorio("nmoxRRRetornoNIS", {{"pCurEmpresa", &listagem_.MemTableEhEmpresa()},
                                         {"pCurFuncionarios", &listagem_.MemTableEhFuncionario()},
                                         {"pCurErros", &listagem_.MemTableEhErro()}});
}

void TnMoxDPRetornoNIS::LerRetornoNis(const std::string& arquivo, const std::string& condicaoEmpresa) {
  // The members of an earlier run are emptied first; otherwise its results would be offered for
  // import again.
  listagem_.Esvaziar();
  resultados_.clear();
  dataCadPis_.clear();
  struct TEstab {
    std::string Codigo, Nome, Cnpj;
  };
  struct TFunc {
    std::string Empresa, Contrato, Nome, Cpf, Pessoa;
  };
  std::vector<TEstab> estabs;
  std::vector<TFunc> funcs;
  const std::string onde = condicaoEmpresa.empty() ? std::string() : " WHERE " + condicaoEmpresa;
  {
    // Establishments and workers are read once and searched in memory, instead of querying the
    // database for each line of the file. INSCRFEDERAL is reduced to digits to match the file.
    auto ds = pl::ExecutarSQL("SELECT E.INSCRFEDERAL, E.NOMEFANTASIA, E.CODIGOEMPRESA, E.TIPOINSCR FROM ESTAB E" + onde);
    for (ds->First(); !ds->Eof(); ds->Next())
      estabs.push_back({ds->FieldByName("CODIGOEMPRESA")->AsString(), ds->FieldByName("NOMEFANTASIA")->AsString(),
                        pl::LimparStrToInteger(ds->FieldByName("INSCRFEDERAL")->AsString())});
  }
  {
    auto ds = pl::ExecutarSQL(
        "SELECT E.CODIGOEMPRESA, E.CODIGOFUNCCONTR, P.NOMEFUNC, P.CPFFUNC, P.CODIGOFUNCPESSOA FROM FUNCCONTRATO E JOIN "
        "FUNCPESSOA P ON P.CODIGOFUNCPESSOA = E.CODIGOFUNCPESSOA" + onde);
    for (ds->First(); !ds->Eof(); ds->Next())
      funcs.push_back({ds->Fields(0)->AsString(), ds->Fields(1)->AsString(), ds->Fields(2)->AsString(),
                       pl::LimparStrToInteger(ds->Fields(3)->AsString()), ds->Fields(4)->AsString()});
  }
  std::ifstream in(arquivo, std::ios::binary);
  if (!in) throw pl::Exception("Não foi possível abrir o arquivo: " + arquivo);
  // These values outlive a single line: one line names the company or worker and later ones refer
  // to it, so the result depends on the order of the lines.
  std::string contrato, empresa, cnpj, nomeEmpresa, nomeFunc, empresaFunc, pessoa;
  // An index, not a pointer, because resultados_ may move its elements as it grows; -1 means that
  // no result is open.
  int resultadoAtual = -1;
  for (std::string linha; std::getline(in, linha);) {
    // The file is opened in binary mode, so the carriage return of a Windows line end is still
    // there and is removed.
    if (!linha.empty() && linha.back() == '\r') linha.pop_back();
    // The sequence is the last two characters of the six-character field code: "090200" at
    // position 46 has its "00" at position 50.
    const std::string campo = Parte(linha, 46, 6), sequencia = Parte(linha, 50, 2), conteudo = Parte(linha, 54, 104),
                      retorno = Parte(linha, 277, 4);
    if (campo == "090200") {
      // Each 090200 line closes the result before it. Without a code that ComNis accepts none is
      // opened, so the lines that follow cannot write into the previous person's result.
      resultadoAtual = -1;
      if (ComNis(retorno)) {
        resultados_.push_back({retorno, Mascara(pl::Trim(Parte(linha, 266, 11)), "999.99999.99.9"), "", "", "", ""});
        resultadoAtual = static_cast<int>(resultados_.size()) - 1;
      }
      continue;
    }
    if (campo == "090300") {
      std::string d = Parte(linha, 54, 2) + "/" + Parte(linha, 56, 2) + "/" + Parte(linha, 58, 4);
      // If position 54 gives no valid date, the date is read one position earlier. "01022024" at
      // position 54 becomes "01/02/2024".
      if (!DataValida(d)) d = Parte(linha, 53, 2) + "/" + Parte(linha, 55, 2) + "/" + Parte(linha, 57, 4);
      dataCadPis_ = d;
    }
    if (campo == "082900" || campo == "037800") {
      cnpj = Parte(linha, 54, 14);
    } else if (campo == "010400" || campo == "031300") {
      nomeEmpresa = pl::Trim(conteudo);
      // Cleared before the search, so an establishment that is not found does not inherit the
      // company before it. The test for errors below then skips its lines.
      empresa.clear();
      for (const TEstab& e : estabs)
        if (e.Cnpj == cnpj) {
          empresa = e.Codigo;
          break;
        }
    } else if (campo == "019500") {
      nomeFunc = pl::Trim(Parte(linha, 54, 124));
      // The worker is tied to the company known at this line; the 037000 line uses this copy for
      // the person and the result.
      empresaFunc = empresa;
      if (resultadoAtual >= 0) resultados_[static_cast<std::size_t>(resultadoAtual)].Nome = nomeFunc;
    }
    if (campo == "037000") {
      const std::string cpf = pl::Trim(conteudo);
      // "-1" stands for a worker not found. As it is not empty, the errors of that worker are
      // still listed by the test below.
      contrato = "-1";
      for (const TFunc& f : funcs)
        if (f.Cpf == cpf) {
          contrato = f.Contrato;
          break;
        }
      pessoa = "-1";
      for (const TFunc& f : funcs)
        if (pl::Trim(f.Contrato) == pl::Trim(contrato) && pl::Trim(f.Empresa) == pl::Trim(empresaFunc)) {
          pessoa = f.Pessoa;
          break;
        }
      if (resultadoAtual >= 0) {
        auto& r = resultados_[static_cast<std::size_t>(resultadoAtual)];
        r.Pessoa = pessoa, r.Empresa = empresaFunc, r.Contrato = contrato;
      }
    }
    // "0000" lines are not listed as errors. The others need a contract and a company, both
    // carried over from earlier lines, because the listing's entries are keyed by them.
    if (retorno != "0000" && !contrato.empty() && !empresa.empty()) {
      listagem_.AdicionarEmpresa(empresa, nomeEmpresa, Mascara(cnpj, "99.999.999/9999-99"), false);
      listagem_.AdicionarFuncionario(empresa, contrato, nomeFunc, pessoa);
      listagem_.AdicionarErro(contrato, campo.substr(0, 4), sequencia, empresa, retorno, DescricaoErroNIS(retorno),
                              DescricaoCampoNIS(campo), pl::Trim(conteudo), false);
    }
  }
  // The report and the screen read these tables from their first row, so they are rewound after
  // filling.
  for (pl::TnClientDataSet* ds : {&listagem_.MemTableEhEmpresa(), &listagem_.MemTableEhFuncionario(),
                                  &listagem_.MemTableEhErro()})
    ds->First();
}

void TnMoxDPRetornoNIS::ImportarPisRetorno() {
  // Without a result or a registration date there is nothing to import, and the listing stays as
  // the reading left it.
  if (!resultados_.empty() && !dataCadPis_.empty()) {
    // The wording follows the last result alone: 1306 or 1419 there brings the text about
    // restrictive errors.
    const std::string& ultimo = resultados_.back().Retorno;
    const std::string pergunta =
        ultimo == "1306" || ultimo == "1419"
            ? "Registro acatado para processamento, com erros restritivos. Algumas informações da pessoa não foram "
              "acatadas (dados não obrigatórios), porém o NIS foi gerado.Verificar o erro nas demais linhas "
              "referentes a essa pessoa.\rDeseja importar o PIS?"
            : "Operação realizada com sucesso. Deseja importar o PIS?";
    // 0 is the place of "Sim" in the list of buttons. Any other answer skips the update, but the
    // results are still listed below.
    if (pl::nMessageDlg(pergunta, pl::mtWarning, {"Sim", "Não"}) == 0) {
      std::int64_t alterados = 0;
      pl::TDateTime data = 0;
      pl::TryEncodeDate(std::stoi(dataCadPis_.substr(6, 4)), std::stoi(dataCadPis_.substr(3, 2)),
                        std::stoi(dataCadPis_.substr(0, 2)), data);
      try {
        // One transaction spans all the updates and is committed after the loop, so an error on
        // one person leaves before the commit.
        pl::TTransacao t(pl::nDMConexao(), 1);
        for (const TResultadoNis& r : resultados_) {
          if (r.Retorno == "1419") continue;
          int codigo = 0;
          // Pessoa is still empty when no 037000 line followed the result; such an entry has no
          // row to update.
          if (!pl::TryStrToInt(r.Pessoa, codigo)) continue;
          // PISFUNC holds the digits: "000.00000.00.0" is stored as eleven zeros.
          alterados += pl::ExecutarSQLDireto(
              "UPDATE FUNCPESSOA SET PISFUNC = :PPIS, DATACADPIS = :PDATA WHERE CODIGOFUNCPESSOA = :PCODIGO AND "
              "(PISFUNC IS NULL OR PISFUNC = '00000000000')",
              pl::VarArrayOf({pl::LimparStrToInteger(r.Nis), pl::Variant::FromDate(data), codigo}));
        }
        t.Commit();
      } catch (const std::exception& e) {
        throw pl::Exception(std::string("Erro ao Atualizar o PIS. ") + e.what());
      }
      // The update touches only persons whose PIS is null or all zeros, so existing numbers are
      // kept. A total of 0 therefore means that no row still lacked one, and the second message is
      // shown.
      pl::nShowMessage(alterados > 0 ? "Importação do PIS realizada com sucesso." : "PIS já cadastrado. Verifique.");
    }
    for (const TResultadoNis& r : resultados_) {
      int codigoEmpresa = 0;
      // Results without a company, or with a code that is not a number, cannot be looked up and
      // are left out. The parsed number, not the text from the record, goes into the condition.
      if (r.Empresa.empty() || !pl::TryStrToInt(r.Empresa, codigoEmpresa)) continue;
      const std::string condicao = "CODIGOEMPRESA = " + std::to_string(codigoEmpresa);
      const std::string nome = pl::nDMSQLDataSet()
                                   .PegarValorCampo("EMPRESA", "NOMEEMPRESA", condicao)
                                   .AsString();
      const std::string cnpj = pl::LimparStrToInteger(
          pl::nDMSQLDataSet().PegarValorCampo("ESTAB", "INSCRFEDERAL", condicao).AsString());
      // The last argument is true here and in the two calls after it, while the errors read from
      // the file pass false; this keeps the two kinds apart in the shared tables.
      listagem_.AdicionarEmpresa(r.Empresa, nome, Mascara(cnpj, "99.999.999/9999-99"), true);
      listagem_.AdicionarFuncionario(r.Empresa, r.Contrato, r.Nome, r.Pessoa);
      // The first two digits of the return code take the place that holds the field code for
      // errors: "1306" is entered as "13".
      listagem_.AdicionarErro(r.Contrato, r.Retorno.substr(0, 2), "", r.Empresa, "", DescricaoErroNIS(r.Retorno), "PIS",
                              r.Nis, true);
    }
  }
}

PL_REGISTER_CLASS(TnMoxDPRetornoNIS);

}  // namespace staffdesk
